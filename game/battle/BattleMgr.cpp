/*
 * Tracks the battle state, announces its changes through messages and windows, and brings up the
 * banner once a battle has started. The banner is requested after a delay and shown at once if
 * loaded; otherwise isWaitLoad leaves it to the callback registered in Init.
 */
#include "battle/BattleMgr.h"

#include "economy/ToolMgr.h"
#include "engine/services/AdService.h"
#include "rewards/ADMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "ui/WindowMgr.h"

void BattleMgr::Init() {
    isFirstChange_ = LocalSave::GetBool(IS_FIRST_CHANGE, true);
    hasChange_ = LocalSave::GetBool(HAS_CHANGE_SAVE, true);
    engine::AdService::Current().SetBannerLoadedCallBack([this] { OnBannerLoad(); });
    listening_ = true;
}

BattleMgr::~BattleMgr() {
    // The advertisement service outlives the game's managers.
    if (listening_) engine::AdService::Current().SetBannerLoadedCallBack({});
}

void BattleMgr::Clear() {
    // The callback captures this, so it must be withdrawn before the manager goes. Clearing
    // listening_ keeps the destructor from doing it twice.
    if (listening_) engine::AdService::Current().SetBannerLoadedCallBack({});
    listening_ = false;
    ToolMgr::StopCoroutineEx(bannerRoutine_);
}

void BattleMgr::SetIsFirstChange(bool value) {
    isFirstChange_ = value;
    LocalSave::SetBool(IS_FIRST_CHANGE, value);
}

void BattleMgr::SetHasChange(bool value) {
    hasChange_ = value;
    LocalSave::SetBool(HAS_CHANGE_SAVE, value);
}

float BattleMgr::BannerLift() const {
    // Zero until the banner is shown, so callers can add the lift unconditionally.
    return showBanner ? ADMgr::Instance().GetBannerHeigh() : 0.0f;
}

void BattleMgr::StartBattle() {
    // Set directly, so starting a battle does not send BackToMain or open BattleWindow as
    // SwitchState would.
    state = BattleState::Game;
    Send::SendMsg(SendType::StartBattle);
    if (hasChange_) SetHasChange(false);
    // The routine is kept so that Clear can stop a request still waiting out its delay.
    if (engine::AdService::Current().IsBannerEnabled())
        bannerRoutine_ = ToolMgr::DelayCallBack([this] { RequestBanner(); }, BANNER_DELAY);
}

void BattleMgr::RequestBanner() {
    ADMgr::Instance().ShowBannerAD();
    if (engine::AdService::Current().IsBannerLoaded())
        ShowBannerAD();
    else
        isWaitLoad = true;
}

void BattleMgr::OnBannerLoad() {
    // Loads nobody is waiting for are ignored, so a banner that loads before RequestBanner does
    // not show early.
    if (!isWaitLoad) return;
    isWaitLoad = false;
    ShowBannerAD();
}

void BattleMgr::ShowBannerAD() {
    showBanner = true;
    Send::SendMsg(SendType::ChangeBottomHeight);
}

void BattleMgr::SwitchState(BattleState next) {
    // Repeating the current state must not send its messages or open its window again.
    if (next == state) return;
    state = next;
    WindowMgr& windows = WindowMgr::Instance();
    switch (next) {
        case BattleState::Battle:
            windows.CloseWindow("MapWindow");
            Send::SendMsg(SendType::SetBattle);
            break;
        case BattleState::Map:
            windows.OpenWindow("MapWindow");
            break;
        case BattleState::Game:
            Send::SendMsg(SendType::BackToMain);
            windows.OpenWindow("BattleWindow");
            break;
        default:
            break;
    }
}
