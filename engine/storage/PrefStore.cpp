/*
 * Holds preferences in a sorted map with a hash index beside it, and moves whole images of them
 * between memory and disk. Lookups go through the index, whose keys and iterators point into the
 * map, so the two must change together. Load tries the save and then its backup; Flush encodes the
 * map, writes a temporary file and renames it into place. ReplaceAll is built from two flushes. An
 * empty directory_ is the mark of a store in memory only, which the disk methods test first.
 */
#include "engine/storage/PrefStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/LogQuote.h"

namespace engine {
namespace {

// Not owned: whoever sets it must keep the store alive, or set nullptr before destroying it.
PrefStore* current = nullptr;
// A save full of repeats still gives a short log.
constexpr size_t kRepeatsNamed = 8;

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. A
        // signal before anything was written (EINTR) is simply tried again.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

void PrefStore::SyncDirectory() {
#ifndef __EMSCRIPTEN__
    // The renames live in the folder: until it is synced a power cut can undo them.
    int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    // The error text is taken before close, which may change errno.
    std::string error = ok ? std::string() : std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (!ok && !directorySyncFailed_)
        Log::Warning("Could not sync the save folder " + directory_ + ": " + error);
    // A failed sync only warns, and once for a run of failures; the flush that called it still
    // counts as done.
    directorySyncFailed_ = !ok;
#endif
    // The browser's storage (IDBFS) has no folder to sync: the page syncs it after the flush.
}

PrefStore::PrefStore(std::string directory, std::string formatLine, std::string fileName)
    : directory_(std::move(directory)),
      formatLine_(std::move(formatLine)),
      fileName_(std::move(fileName)) {
    if (directory_.empty()) return;
    // Decode compares the name with the text up to the first line feed, so a name with a line
    // break could not be matched again.
    if (formatLine_.empty() || formatLine_.find_first_of("\r\n") != std::string::npos) {
        Log::Error("The saves in " + directory_ +
                   " have no one-line format name: values stay in memory");
        // Clearing the folder is what turns the store into one in memory only.
        directory_.clear();
    }
}

std::string PrefStore::MainPath() const {
    return directory_ + "/" + fileName_;
}
std::string PrefStore::BackupPath() const {
    return MainPath() + ".bak";
}

std::string PrefStore::ReplacedPath() const {
    return MainPath() + ".replaced";
}

bool PrefStore::LoadFile(const std::string& path, bool& existed) {
    std::string text;
    // `existed` lets Load tell a save that is absent, as on a first start, from one that is
    // damaged.
    existed = ReadWholeFile(path, text);
    if (!existed) return false;
    savefile::DecodeResult result = savefile::Decode(text, formatLine_);
    if (!result.values) {
        Log::Error("Save file " + path + " is damaged (" + result.error + ")");
        return false;
    }
    // Reached only after a complete decode, so a damaged file leaves the values as they were. The
    // old index points into the old map and has to be rebuilt at once.
    values_ = std::move(*result.values);
    Reindex();
    const auto& repeated = result.repeatedKeys;
    // With 11 repeated keys, 8 are named and the line below reports 3 more.
    for (size_t i = 0; i < repeated.size() && i < kRepeatsNamed; ++i)
        Log::Warning("Save file " + path + " repeats the key " + LogQuote(repeated[i]) +
                     ": its last value is kept");
    if (repeated.size() > kRepeatsNamed)
        Log::Warning("Save file " + path + " repeats " +
                     std::to_string(repeated.size() - kRepeatsNamed) + " more keys");
    return true;
}

bool PrefStore::Load() {
    values_.clear();
    index_.clear();
    mainDamaged_ = false;
    if (directory_.empty()) return false;  // a store in memory only
    bool mainExisted = false, backupExisted = false;
    if (LoadFile(MainPath(), mainExisted)) return true;
    // Remembered for the next Flush, which then moves the damaged file aside instead of over the
    // good backup.
    mainDamaged_ = mainExisted;
    if (LoadFile(BackupPath(), backupExisted)) {
        if (mainExisted) Log::Error("Save restored from the backup " + BackupPath());
        return true;
    }
    values_.clear();
    index_.clear();
    if (mainExisted || backupExisted)
        Log::Error("No usable save in " + directory_ + ": starting empty");
    return false;
}

bool PrefStore::Flush() {
    if (directory_.empty()) return true;  // a store in memory only
    std::error_code ignored;
    std::filesystem::create_directories(directory_, ignored);
    std::string bytes = savefile::Encode(values_, formatLine_);
    std::string temporary = MainPath() + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The bytes must be on disk before the rename makes them the save; otherwise a power cut could
    // leave the new name on an incomplete file.
    bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string error = ok ? std::string() : std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (ok) {
        // A damaged save is set aside, not kept as the backup of the next one.
        std::string previous = mainDamaged_ ? MainPath() + ".damaged" : BackupPath();
        // The result is not checked, since on a first flush there is no save to move. If the
        // program stops between the two renames, the main file is missing and Load finds the
        // backup.
        std::rename(MainPath().c_str(), previous.c_str());
        if (std::rename(temporary.c_str(), MainPath().c_str()) != 0) {
            error = std::strerror(errno);
            ok = false;
        }
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::Error("Could not write the save " + MainPath() + ": " + error);
        return false;
    }
    mainDamaged_ = false;
    SyncDirectory();
    if (afterFlush_) afterFlush_();
    return true;
}

bool PrefStore::ReplaceAll(PrefMap values) {
    // This flush makes the outgoing values the main save; the second flush below then moves that
    // file to the backup.
    bool kept = Flush();
    if (kept && !directory_.empty()) {
        std::error_code error;
        // A copy of its own is needed because the next ordinary flush replaces the backup. Failing
        // to make it is only a warning and does not change the result.
        std::filesystem::copy_file(MainPath(), ReplacedPath(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) Log::Warning("Could not keep " + ReplacedPath() + ": " + error.message());
    }
    values_ = std::move(values);
    // Encode reuses a line that is not empty, so clearing them makes it write each entry afresh
    // from its value.
    for (auto& [key, entry] : values_)
        entry.line.clear();
    Reindex();
    // The new values are flushed even when the first flush failed, but the result is true only if
    // both succeeded.
    return Flush() && kept;
}

void PrefStore::Reindex() {
    index_.clear();
    index_.reserve(values_.size());
    for (auto it = values_.begin(); it != values_.end(); ++it)
        index_.emplace(it->first, it);
}

PrefMap::iterator PrefStore::Find(std::string_view key) {
    auto found = index_.find(key);
    return found == index_.end() ? values_.end() : found->second;
}

PrefMap::const_iterator PrefStore::Find(std::string_view key) const {
    auto found = index_.find(key);
    return found == index_.end() ? values_.cend() : PrefMap::const_iterator(found->second);
}

template <typename T>
void PrefStore::Put(std::string_view key, T&& value) {
    auto it = Find(key);
    if (it != values_.end()) {
        it->second.Set(std::forward<T>(value));
        return;
    }
    auto placed = values_.emplace(std::string(key), std::forward<T>(value)).first;
    // The view must be of the stored key: the caller's `key` may be gone after this call.
    index_.emplace(placed->first, placed);
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = Find(key);
    if (it == values_.end()) return defaultValue;
    // A value of another type gives the default too; an int is not converted to a float or the
    // other way round. The other getters follow the same rule.
    const int* value = std::get_if<int>(&it->second.value);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = Find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second.value);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, const std::string& defaultValue) const {
    auto it = Find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : defaultValue;
}

void PrefStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PrefStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

bool PrefStore::HasKey(std::string_view key) const {
    return index_.count(key) > 0;
}

void PrefStore::DeleteKey(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    PrefMap::iterator it = found->second;
    // The index entry goes first, because its key is a view of the string that erasing the map
    // entry frees.
    index_.erase(found);
    values_.erase(it);
}

void PrefStore::DeleteAll() {
    values_.clear();
    index_.clear();
}

PrefStore& PrefStore::Current() {
    // Without an installed store (a unit test, a tool) values live in memory only.
    static PrefStore memoryOnly("", "");
    return current ? *current : memoryOnly;
}
bool PrefStore::HasCurrent() {
    return current != nullptr;
}
void PrefStore::SetCurrent(PrefStore* store) {
    current = store;
}

}  // namespace engine
