// One process writes the save and ends; a new process finds every value again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

#include "economy/CurrencyMgr.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/GameState.h"
#include "shell/Launch.h"
#include "shell/LocalSave.h"
#include "support/TempDir.h"

namespace {

// Runs `body` in a child process with its own engine over `saveDir`; its result is the exit code
// (100 when the child was killed).
int InChildProcess(const std::string& saveDir, const std::function<bool(engine::Engine&)>& body,
                   const std::string& assetsDir = "") {
    pid_t child = fork();
    if (child == 0) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        bool ok = false;
        {
            engine::Engine engine(engine::EngineConfig{assetsDir, saveDir, LocalSave::SAVE_FORMAT});
            ok = body(engine);
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace

TEST(SaveAcrossProcesses, EveryKindOfValueComesBack) {
    TempDir dir;
    int wrote = InChildProcess(dir.Path(), [](engine::Engine&) {
        LocalSave::SetInt("CUR_WORLD_ID_KEY", 4);
        LocalSave::SetFloat("TIMER", 12.375f);
        LocalSave::SetString("NAME", "Flight deck ✈");
        LocalSave::SetBool("IS_GUIDE", false);
        LocalSave::SetEnum("STATE", GameState::GameOver);
        LocalSave::SetDouble("Gold", 1.5e20);
        LocalSave::SaveData();
        return true;
    });
    ASSERT_EQ(wrote, 0);
    int read = InChildProcess(dir.Path(), [](engine::Engine&) {
        return LocalSave::GetInt("CUR_WORLD_ID_KEY", 1) == 4 &&
               LocalSave::GetFloat("TIMER", 0) == 12.375f &&
               LocalSave::GetString("NAME", "") == "Flight deck ✈" &&
               !LocalSave::GetBool("IS_GUIDE", true) &&
               LocalSave::GetEnum("STATE", GameState::None) == GameState::GameOver &&
               LocalSave::GetString("Gold", "") == "1.5E+20" &&
               LocalSave::GetDouble("Gold") == 1.5e20;
    });
    EXPECT_EQ(read, 0);
}

// A process that dies of an unhandled failure after start-up still leaves what it had in memory.
TEST(SaveAcrossProcesses, AnUnhandledFailureFlushesTheStore) {
    TempDir dir;
    pid_t child = fork();
    if (child == 0) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        engine::Engine engine(engine::EngineConfig{"", dir.Path(), LocalSave::SAVE_FORMAT});
        engine.GetScene().CreateNode("Launch")->AddComponent<Launch>();
        LocalSave::SetInt("LEVEL", 9);
        std::terminate();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    int read = InChildProcess(dir.Path(),
                              [](engine::Engine&) { return LocalSave::GetInt("LEVEL", 0) == 9; });
    EXPECT_EQ(read, 0);
}

// A process killed in play, never quitting, keeps what it had a minute before: the game clock
// flushes the store every minute of game time.
TEST(SaveAcrossProcesses, AKillLosesAtMostTheLastMinute) {
    TempDir dir;
    int killed = InChildProcess(
        dir.Path(),
        [](engine::Engine& engine) {
            auto runSeconds = [&engine](int seconds) {
                for (int frame = 0; frame < seconds * 60; ++frame)
                    engine.Frame(1.0f / 60.0f);
            };
            StartGame();
            runSeconds(1);
            CurrencyMgr::Instance().SetGold(100);
            runSeconds(61);
            CurrencyMgr::Instance().SetGold(200);
            runSeconds(30);
            raise(SIGKILL);
            return true;
        },
        FLIGHTDECK_ASSETS_DIR);
    EXPECT_EQ(killed, 100);
    int read = InChildProcess(dir.Path(), [](engine::Engine&) {
        return LocalSave::GetString(CurrencyMgr::GOLD_KEY, "") == "100";
    });
    EXPECT_EQ(read, 0);
}
