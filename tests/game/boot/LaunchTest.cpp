/*
 * Runs the start-up component in an empty engine and checks what the player would meet: the battle
 * state, the windows in opening order, saves on focus loss and quit, and the single routine
 * runner. Start() puts a Launch on a node and runs one frame, which carries the game from Loading
 * into Battle. Messages are watched through MessageCounter and failed windows through a log
 * capture, so both have to exist before the step they observe.
 */
#include "boot/Launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameStateMgr.h"
#include "economy/ToolMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/CoDelegator.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "support/GameFixture.h"
#include "ui/SoundMgr.h"
#include "ui/WindowMgr.h"

namespace {

// Counts the messages the shell posts.
struct MessageCounter {
    int saveGame = 0;
    int startBattle = 0;
    void OnSaveGame(const Args&) { ++saveGame; }
    void OnStartBattle(const Args&) { ++startBattle; }
    // The handlers are bound to this object's address, so the counter has to stay where it was
    // built. Tests make it before Start(), because the first StartBattle is posted during the
    // start-up frame.
    MessageCounter() {
        Send::RegisterMsg(SendType::SaveGame, this, &MessageCounter::OnSaveGame);
        Send::RegisterMsg(SendType::StartBattle, this, &MessageCounter::OnStartBattle);
    }
};

// The windows the game asked to open, in order, that have no layout: each request shows as its
// failure line and opens nothing.
std::vector<std::string> MissingWindows(const engine::LogCapture& log) {
    // The prefix ends with a space, so cutting off its length leaves the bare name: a line ending
    // in "null GameOverWindow" yields "GameOverWindow".
    const std::string prefix = "open window fail window is null ";
    std::vector<std::string> names;
    for (const auto& entry : log.Entries())
        if (entry.message.starts_with(prefix)) names.push_back(entry.message.substr(prefix.size()));
    return names;
}

}  // namespace

class LaunchTest : public EngineFixture {
  protected:
    // One frame is enough to finish the start. Anything that should shape the start, such as
    // switching the guide off or opening a log capture, must come before this call.
    void Start() {
        engine::Node* node = GetScene().CreateNode("Launch");
        launch = node->AddComponent<Launch>();
        RunFrames(1);
    }
    Launch* launch = nullptr;
};

TEST_F(LaunchTest, TheFirstFrameStartsTheGameInBattleWithItsWindows) {
    MessageCounter counter;
    engine::LogCapture log;
    Start();
    auto& states = GameStateMgr::Instance();
    EXPECT_EQ(states.curState, GameState::Battle);
    EXPECT_EQ(states.preState, GameState::Loading);
    EXPECT_TRUE(launch->IsStarted());
    EXPECT_EQ(counter.startBattle, 1);
    // A first start runs the guide: its window opens before the windows of play.
    EXPECT_TRUE(MissingWindows(log).empty());
    EXPECT_EQ(WindowMgr::Instance().OpenList(),
              (std::vector<std::string>{"GuideWindow", "BattleWindow", "TopDataWindow"}));
    EXPECT_TRUE(GuideMgr::Instance().IsGuide());
    EXPECT_EQ(GuideMgr::Instance().GuideNum(), GuideStep::BuyStrip);
    // The start-up object carries the routine runner and the sound player.
    EXPECT_NE(launch->GetNode().GetComponent<CoDelegator>(), nullptr);
    EXPECT_NE(launch->GetNode().GetComponent<SoundMgr>(), nullptr);
}

TEST_F(LaunchTest, WithoutTheGuideOnlyThePlayWindowsOpen) {
    // Set before Start(), since the start-up frame decides from this flag whether the guide window
    // opens.
    GuideMgr::Instance().SetIsGuide(false);
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(MissingWindows(log).empty());
    EXPECT_EQ(WindowMgr::Instance().OpenList(),
              (std::vector<std::string>{"BattleWindow", "TopDataWindow"}));
}

TEST_F(LaunchTest, SwitchingToTheSameStateIsLoggedAndDoneAgain) {
    MessageCounter counter;
    Start();
    // Opened after Start(), so the capture holds just the lines of the switches below.
    engine::LogCapture log;
    GameStateMgr::Instance().SwitchState(GameState::Battle);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Same State, Please Check Code"));
    // One post comes from the start and one from the repeated switch: the error is a notice and
    // does not stop the state from being entered again.
    EXPECT_EQ(counter.startBattle, 2);
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Battle);
    // Drops the lines of the Battle switch, so the list below names the requests of GameOver
    // alone.
    log.Clear();
    GameStateMgr::Instance().SwitchState(GameState::GameOver);
    EXPECT_EQ(MissingWindows(log), std::vector<std::string>{"GameOverWindow"});
}

TEST_F(LaunchTest, FocusLossAndQuitSaveAndPostSaveGame) {
    MessageCounter counter;
    Start();
    LocalSave::SetInt("PROGRESS", 41);
    GetEngine().SetFocus(false);
    // A second loss without a regain in between is not filtered out: it posts again, which makes
    // two. Regaining focus posts nothing.
    GetEngine().SetFocus(false);
    EXPECT_EQ(counter.saveGame, 2);
    GetEngine().SetFocus(true);
    EXPECT_EQ(counter.saveGame, 2);
    // Changed after the last focus loss, so reading 42 and not 41 after the restart shows that the
    // later value was stored too.
    LocalSave::SetInt("PROGRESS", 42);
    GetEngine().Quit();
    EXPECT_EQ(counter.saveGame, 3);
    RestartEngine();
    EXPECT_EQ(LocalSave::GetInt("PROGRESS", 0), 42);
}

TEST_F(LaunchTest, ASecondLaunchDoesNotStartTheGameAgain) {
    MessageCounter counter;
    Start();
    engine::LogCapture log;
    engine::Node* second = GetScene().CreateNode("Launch2");
    second->AddComponent<Launch>();
    // Its own routine runner is a duplicate: it removes itself and its object with the warning.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has instance destory CoDelegator"));
    // The object is marked as destroyed at once but leaves the scene during later frames. After
    // those frames the test looks it up by name and no longer goes through this pointer.
    EXPECT_TRUE(second->IsDestroyed());
    RunFrames(2);
    EXPECT_EQ(counter.startBattle, 1);
    EXPECT_EQ(GetScene().Find("Launch2"), nullptr);
    EXPECT_EQ(&CoDelegator::Instance(), launch->GetNode().GetComponent<CoDelegator>());
}

TEST_F(LaunchTest, DelayedCallsWaitGameTimeAndCanBeCancelled) {
    Start();
    int fired = 0, cancelledFired = 0;
    ToolMgr::DelayCallBack([&] { ++fired; }, 0.5f);
    engine::RoutineHandle cancelled = ToolMgr::DelayCallBack([&] { ++cancelledFired; }, 0.5f);
    ToolMgr::StopCoroutineEx(cancelled);
    // The handle reads as invalid right after the stop, with no frame in between.
    EXPECT_FALSE(cancelled.Valid());
    RunFrames(29);
    EXPECT_EQ(fired, 0);
    // The call is still due after 29 frames and done after 31. That fits frames of 1/60 s, where
    // 30 frames make 0.5 s, and the extra frame leaves room for float rounding.
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
}

TEST_F(LaunchTest, SingletonComponentsAreFoundOrMade) {
    // No routine runner in the scene yet: one is made on a node named after it.
    CoDelegator& made = CoDelegator::Instance();
    EXPECT_EQ(made.GetNode().Name(), "CoDelegator");
    EXPECT_EQ(&CoDelegator::Instance(), &made);
}
