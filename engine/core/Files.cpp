/*
 * Loads whole files, either into a string or as a shared read-only view. FileBytes::Open tries to
 * map the file first and falls back to ReadWholeFile, and the view then points at the mapping or
 * at the object's own string.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

bool ReadWholeFile(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Cleared only after the open succeeded, so a missing file leaves `out` as it was.
    out.clear();
    struct stat info {};
    // The size is only a hint for reserving memory; the loop reads until read gives nothing more.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

std::shared_ptr<const FileBytes> FileBytes::Open(const std::string& path) {
    std::shared_ptr<FileBytes> bytes(new FileBytes());
#ifndef __EMSCRIPTEN__
    // The browser's file system would copy the file anyway: it is read there.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    // An empty file cannot be mapped, so it takes the reading path.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        auto size = static_cast<std::size_t>(info.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            bytes->mapped_ = mapped;
            bytes->view_ = std::string_view(static_cast<const char*>(mapped), size);
        }
    }
    ::close(fd);
    // The mapping outlives its closed descriptor.
    if (bytes->mapped_) return bytes;
#endif
    if (!ReadWholeFile(path, bytes->read_)) return nullptr;
    bytes->view_ = bytes->read_;
    return bytes;
}

FileBytes::~FileBytes() {
    // Unmapping needs the mapped length, which view_ still holds.
    if (mapped_) ::munmap(mapped_, view_.size());
}

}  // namespace engine
