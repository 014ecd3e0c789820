/*
 * Moves the game between states by recording the new state first, then closing the window groups
 * and opening that state's windows, so code run by either step already reads the new curState.
 */
#include "boot/GameStateMgr.h"

#include "battle/BattleMgr.h"
#include "engine/core/Log.h"
#include "rewards/GuideMgr.h"
#include "ui/WindowMgr.h"

void GameStateMgr::SwitchState(GameState state) {
    // Only logged: the switch goes on, so the windows are closed and opened again and preState
    // ends up equal to curState.
    if (state == curState) engine::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;

    // One window group per state value.
    WindowMgr& windows = WindowMgr::Instance();
    // GameOver is included; a state with a higher value would need this bound raised.
    for (int group = 0; group <= static_cast<int>(GameState::GameOver); ++group)
        windows.CloseGroupWindow(group);

    switch (state) {
        case GameState::None:
            break;
        case GameState::Loading:
            windows.OpenWindow("LoadingWindow");
            break;
        case GameState::Main:
            windows.OpenWindow("MainWindow");
            break;
        case GameState::Battle:
            if (GuideMgr::Instance().IsGuide()) windows.OpenWindow("GuideWindow");
            windows.OpenWindow("BattleWindow");
            windows.OpenWindow("TopDataWindow");
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::GameOver:
            windows.OpenWindow("GameOverWindow");
            break;
        default:
            engine::Log::Error("Undefined:" + EnumName(state));
            break;
    }
}
