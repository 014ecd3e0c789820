// A child process flushes a store in a loop and is killed with SIGKILL at random moments; after
// every kill the save on disk must be one complete flush: every key of the same generation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 300;
constexpr const char* kFormat = "crash-test 1";

// Flushes generation after generation; after each flush it drops a byte into `done` (never
// blocking on it) so that the parent knows at least one flush is complete.
[[noreturn]] void FlushForever(const std::string& dir, int startGeneration, int done) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::PrefStore store(dir, kFormat);
    for (int generation = startGeneration;; ++generation) {
        for (int k = 0; k < kKeys; ++k) {
            std::string key = "key_" + std::to_string(k);
            if (k % 3 == 0)
                store.SetInt(key, generation);
            else if (k % 3 == 1)
                store.SetFloat(key, static_cast<float>(generation));
            else
                store.SetString(key, "generation " + std::to_string(generation));
        }
        store.SetInt("generation", generation);
        store.Flush();
        ssize_t ignored = write(done, "x", 1);
        (void)ignored;
    }
}

// The generation of a complete flush, or -1 when the store is a mix (or empty when it should not
// be).
int CompleteGeneration(const engine::PrefStore& store) {
    if (!store.HasKey("generation")) return store.Count() == 0 ? 0 : -1;
    int generation = store.GetInt("generation", -1);
    for (int k = 0; k < kKeys; ++k) {
        std::string key = "key_" + std::to_string(k);
        bool same = k % 3 == 0 ? store.GetInt(key, -2) == generation
                    : k % 3 == 1
                        ? store.GetFloat(key, -2) == static_cast<float>(generation)
                        : store.GetString(key, "") == "generation " + std::to_string(generation);
        if (!same) return -1;
    }
    return generation;
}

}  // namespace

TEST(CrashSafety, KilledFlushesLeaveACompleteSave) {
    TempDir dir;
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    int lastGeneration = 0;
    constexpr int kKills = 300;
    for (int kill = 0; kill < kKills; ++kill) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        fcntl(flushed[1], F_SETFL, O_NONBLOCK);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) FlushForever(dir.Path(), lastGeneration + 1, flushed[1]);
        close(flushed[1]);
        // Wait for one complete flush, then kill at a random moment of the ones that follow.
        char byte;
        ASSERT_EQ(read(flushed[0], &byte, 1), 1);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(flushed[0]);

        engine::PrefStore store(dir.Path(), kFormat);
        engine::LogCapture log;
        store.Load();
        int generation = CompleteGeneration(store);
        ASSERT_GE(generation, 0) << "kill " << kill << ": the save is a mix of two flushes";
        // The flush the child reported complete (or a later one) is on disk.
        ASSERT_GT(generation, lastGeneration) << "kill " << kill << ": a completed flush was lost";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "kill " << kill;
        lastGeneration = generation;
    }
}
