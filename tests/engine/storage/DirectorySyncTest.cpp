// The syncs of a flush, seen by standing in for the C library's fsync in this test program (the
// stand-in hands every call on to the real one).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "support/TempDir.h"

namespace {
std::function<void(int fd)> onSync;
}

extern "C" int fsync(int fd) {
    if (onSync) onSync(fd);
    static auto* real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

// A power cut after the rename must not undo it: the folder that holds the renames is synced
// once they are done.
TEST(DirectorySync, TheSaveFolderIsSyncedAfterTheRenames) {
    TempDir dir;
    engine::PrefStore store(dir.Path(), "sync-test 1");
    store.SetInt("gen", 1);
    ASSERT_TRUE(store.Flush());
    struct stat folder;
    ASSERT_EQ(stat(dir.Path().c_str(), &folder), 0);

    std::vector<std::string> syncs;
    onSync = [&](int fd) {
        struct stat synced;
        fstat(fd, &synced);
        if (!S_ISDIR(synced.st_mode)) {
            syncs.push_back("file");
            return;
        }
        bool saveFolder = synced.st_ino == folder.st_ino && synced.st_dev == folder.st_dev;
        bool renamed = !std::filesystem::exists(store.MainPath() + ".tmp") &&
                       ReadTextFile(store.MainPath()).find("\t2\n") != std::string::npos;
        syncs.push_back(std::string(saveFolder ? "save folder" : "other folder") +
                        (renamed ? " after the renames" : " before the renames"));
    };
    store.SetInt("gen", 2);
    ASSERT_TRUE(store.Flush());
    onSync = nullptr;
    EXPECT_EQ(syncs, (std::vector<std::string>{"file", "save folder after the renames"}));
}
