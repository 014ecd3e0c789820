/*
 * Takes the game-state singleton through loading, battle and game over, and after each switch
 * checks which windows are open and which failed opens were logged.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "boot/GameStateMgr.h"
#include "engine/core/Log.h"
#include "rewards/GuideMgr.h"
#include "ui/BattleWindow.h"
#include "ui/TopDataWindow.h"

namespace {

class GameStateWindowsTest : public WindowFixture {};

}  // namespace

// The test layouts give the deck window and the top bar (group 3); the loading, guide and
// game-over windows have none.
TEST_F(GameStateWindowsTest, TheStateSwitchOpensAndClosesTheRealWindows) {
    GuideMgr::Instance().SetIsGuide(true);
    engine::LogCapture log;
    GameStateMgr& states = GameStateMgr::Instance();
    states.SwitchState(GameState::Loading);
    EXPECT_TRUE(log.Contains("open window fail window is null LoadingWindow"));
    EXPECT_TRUE(Windows().OpenList().empty());

    // Still open when Battle starts, so the exact list below also shows that the switch closed it.
    Windows().OpenWindow<PopWindow>();  // group 2
    states.SwitchState(GameState::Battle);
    EXPECT_TRUE(log.Contains("open window fail window is null GuideWindow"));
    EXPECT_EQ(Windows().OpenList(), (std::vector<std::string>{"BattleWindow", "TopDataWindow"}));
    EXPECT_TRUE(BattleWindow::Instance().GetNode().ActiveSelf());

    states.SwitchState(GameState::GameOver);
    EXPECT_TRUE(log.Contains("open window fail window is null GameOverWindow"));
    EXPECT_TRUE(Windows().OpenList().empty());
    // An empty open list does not say whether the windows are hidden; both instances can still be
    // asked after closing, so their nodes are checked too.
    EXPECT_FALSE(BattleWindow::Instance().GetNode().ActiveSelf());
    EXPECT_FALSE(TopDataWindow::Instance().GetNode().ActiveSelf());
}
