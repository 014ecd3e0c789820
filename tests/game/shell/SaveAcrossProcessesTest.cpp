// One process writes the save and ends; a new process finds every value again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>

#include "boot/GameStart.h"
#include "boot/Launch.h"
#include "economy/CurrencyMgr.h"
#include "engine/app/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "shell/GameState.h"
#include "shell/LocalSave.h"
#include "support/TempDir.h"

namespace {

struct ChildResult {
    int status;          // the exit code, 100 when the child was killed
    std::string report;  // what the child wrote back, empty when all was well
};

// Runs `body` in a child process with its own engine over `saveDir`; the text it returns comes
// back as the report, and the child exits 1 when it is not empty.
ChildResult InChildProcess(const std::string& saveDir,
                           const std::function<std::string(engine::Engine&)>& body,
                           const std::string& assetsDir = "") {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        std::string report;
        {
            engine::Engine engine(engine::EngineConfig{assetsDir, saveDir, LocalSave::SAVE_FORMAT});
            report = body(engine);
        }
        for (size_t done = 0; done < report.size();) {
            ssize_t written = write(pipeEnds[1], report.data() + done, report.size() - done);
            if (written <= 0) break;
            done += static_cast<size_t>(written);
        }
        _exit(report.empty() ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildResult result{0, {}};
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.report.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    return result;
}

// Names every value that came back other than it was written.
class Comparison {
  public:
    template <typename T>
    void Expect(const char* key, const T& got, const T& written) {
        if (got == written) return;
        std::ostringstream line;
        line << std::setprecision(17) << std::boolalpha << key << " came back as " << got
             << ", not " << written << "\n";
        report_ += line.str();
    }
    const std::string& Report() const { return report_; }

  private:
    std::string report_;
};

}  // namespace

TEST(SaveAcrossProcesses, EveryKindOfValueComesBack) {
    TempDir dir;
    ChildResult wrote = InChildProcess(dir.Path(), [](engine::Engine&) {
        LocalSave::SetInt("CUR_WORLD_ID_KEY", 4);
        LocalSave::SetFloat("TIMER", 12.375f);
        LocalSave::SetString("NAME", "Flight deck ✈");
        LocalSave::SetBool("IS_GUIDE", false);
        LocalSave::SetEnum("STATE", GameState::GameOver);
        LocalSave::SetDouble("Gold", 1.5e20);
        LocalSave::SaveData();
        return std::string();
    });
    ASSERT_EQ(wrote.status, 0) << wrote.report;
    ChildResult read = InChildProcess(dir.Path(), [](engine::Engine&) {
        Comparison values;
        values.Expect("CUR_WORLD_ID_KEY", LocalSave::GetInt("CUR_WORLD_ID_KEY", 1), 4);
        values.Expect("TIMER", LocalSave::GetFloat("TIMER", 0), 12.375f);
        values.Expect<std::string>("NAME", LocalSave::GetString("NAME", ""), "Flight deck ✈");
        values.Expect("IS_GUIDE", LocalSave::GetBool("IS_GUIDE", true), false);
        values.Expect<std::string>("STATE", EnumName(LocalSave::GetEnum("STATE", GameState::None)),
                                   "GameOver");
        values.Expect<std::string>("Gold (text)", LocalSave::GetString("Gold", ""), "1.5E+20");
        values.Expect("Gold", LocalSave::GetDouble("Gold"), 1.5e20);
        return values.Report();
    });
    EXPECT_EQ(read.status, 0) << read.report;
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
    ChildResult read = InChildProcess(dir.Path(), [](engine::Engine&) {
        Comparison values;
        values.Expect("LEVEL", LocalSave::GetInt("LEVEL", 0), 9);
        return values.Report();
    });
    EXPECT_EQ(read.status, 0) << read.report;
}

// A process killed in play, never quitting, keeps what it had a minute before: the game clock
// flushes the store every minute of game time.
TEST(SaveAcrossProcesses, AKillLosesAtMostTheLastMinute) {
    TempDir dir;
    ChildResult killed = InChildProcess(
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
            return std::string("still alive after the kill");
        },
        FLIGHTDECK_ASSETS_DIR);
    EXPECT_EQ(killed.status, 100) << killed.report;
    ChildResult read = InChildProcess(dir.Path(), [](engine::Engine&) {
        Comparison values;
        values.Expect<std::string>("Gold", LocalSave::GetString(CurrencyMgr::GOLD_KEY, ""), "100");
        return values.Report();
    });
    EXPECT_EQ(read.status, 0) << read.report;
}
