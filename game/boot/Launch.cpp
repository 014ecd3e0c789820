#include "boot/Launch.h"

#include <clocale>

#include "boot/CrashHook.h"
#include "boot/GameRestart.h"
#include "boot/GameStateMgr.h"
#include "boot/ManagerOrder.h"
#include "engine/app/Display.h"
#include "engine/core/Log.h"
#include "refdata/RefDataMgr.h"
#include "rewards/OfflineMgr.h"
#include "shell/CoDelegator.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/SoundMgr.h"
#include "ui/WindowMgr.h"

namespace {

// Only the first start-up object of a run initialises the game.
bool gameInitialised = false;

void RunSteps(const std::vector<ManagerStep>& steps) {
    for (const auto& step : steps)
        if (step.run) step.run();
}

}  // namespace

void Launch::OnCreate() {
    SingletonComponent<Launch>::OnCreate();
    engine::Log::Info("---------- Launch ----------");
    engine::Log::Info(" QuarnFrameWork Version:0.1.9");
    // Number text always goes through the en-US helpers; keep the C library on "." as well.
    std::setlocale(LC_NUMERIC, "C");
    engine::Display::SetKeepScreenOn(true);
    engine::Display::SetSwapInterval(1);
    GetNode().GetOrAddComponent<CoDelegator>();
    if (GetNode().IsDestroyed()) return;  // a duplicate start-up object, removed by its runner
    GetNode().GetOrAddComponent<SoundMgr>();
    GetNode().GetOrAddComponent<CrashHook>();
}

void Launch::Start() {
    if (gameInitialised) {
        engine::Log::Warning("A second Launch does not start the game again");
        return;
    }
    gameInitialised = true;
    Singletons::Track([] { gameInitialised = false; });  // a harness reset starts afresh
    InitClient();
}

void Launch::InitClient() {
    // The window manager is not in the start-up table; it is set up before the first window.
    WindowMgr::Instance().Init();
    GameRestart::Instance().Init();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    RefDataMgr::InitBasic();
    InitLogic();
}

void Launch::InitLogic() {
    RunSteps(ManagerInitOrder());
    GameStateMgr::Instance().SwitchState(GameState::Battle);
    started_ = true;
    // The game has the focus now: the time away since the last run is paid.
    OfflineMgr::Instance().OnPause(false);
    GameRestart::RunAfterStart();
}

void Launch::Update() {
    if (started_) RunSteps(ManagerFrameOrder());
}

void Launch::LateUpdate() {
    if (started_) RunSteps(ManagerLateFrameOrder());
}

void Launch::SaveData() {
    LocalSave::SaveAll();
    Send::SendMsg(SendType::SaveGame);
    LocalSave::SaveData();
}

void Launch::OnApplicationFocus(bool focused) {
    LocalSave::SaveAll();
    if (focused) {
        OfflineMgr::Instance().OnPause(false);
    } else {
        OfflineMgr::Instance().OnPause(true);
        SaveData();
    }
}

void Launch::OnApplicationQuit() {
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}
