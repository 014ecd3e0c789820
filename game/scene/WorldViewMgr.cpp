/*
 * Connects the message bus to a single WorldView that lives as long as the manager. Init builds
 * the deck for the current world and then subscribes; from there the handlers unpack their
 * arguments and pass the call to the view. Two pieces of work are delayed and kept as handles: the
 * redraw after a gold change and the crew's restart after a pause. Both must be stopped when the
 * state they were scheduled for ends, which is why RefreshWorld cancels them before it swaps
 * decks. The getters at the end forward to the view.
 */
#include "scene/WorldViewMgr.h"

#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "scene/WorldView.h"
#include "shell/CoDelegator.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

WorldViewMgr::WorldViewMgr() : view(std::make_unique<WorldView>()) {}

WorldViewMgr::~WorldViewMgr() = default;

void WorldViewMgr::Init() {
    InitView();
    InitMsg();
}

void WorldViewMgr::InitView() {
    WorldInfo* info = WorldMgr::Instance().GetCurInfo();
    if (!info) {
        // The view stays unbound after this, or when the pool gives no node; the manager itself
        // remains and a later RefreshWorld tries again.
        engine::Log::Error("WorldViewMgr: no current world, no deck");
        return;
    }
    engine::Node* node = ObjectPool::Instance().GetGO("World", info->refWorld.Name, nullptr, true);
    if (!node) return;
    view->SetData(node, info);
}

// Ends the subscriptions and the pending redraw, but leaves the deck bound to the view.
void WorldViewMgr::Clear() {
    ClearMsg();
}

// Each registration here needs its counterpart in ClearMsg, with the same message type and
// handler.
void WorldViewMgr::InitMsg() {
    Send::RegisterMsg(SendType::GoldChange, this, &WorldViewMgr::GoldChange);
    Send::RegisterMsg(SendType::UpgradeSuccess, this, &WorldViewMgr::RefreshTip);
    Send::RegisterMsg(SendType::RefreshTipArrow, this, &WorldViewMgr::RefreshTip);
    Send::RegisterMsg(SendType::RefreshWaitPlane, this, &WorldViewMgr::RefreshWaitPlane);
    Send::RegisterMsg(SendType::RefreshWorld, this, &WorldViewMgr::RefreshWorld);
    Send::RegisterMsg(SendType::UseAD, this, &WorldViewMgr::UseAD);
    Send::RegisterMsg(SendType::SetGuide, this, &WorldViewMgr::SetGuide);
    Send::RegisterMsg(SendType::EnterBoat, this, &WorldViewMgr::EnterBoat);
    Send::RegisterMsg(SendType::EnterBoatFinish, this, &WorldViewMgr::EnterBoatFinish);
    Send::RegisterMsg(SendType::StopWorld, this, &WorldViewMgr::StopWorld);
    Send::RegisterMsg(SendType::CEOUpgrade, this, &WorldViewMgr::CEOUpgrade);
}

void WorldViewMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::GoldChange, this, &WorldViewMgr::GoldChange);
    // The pending redraw captures this manager, so it is stopped together with the message that
    // schedules it.
    ToolMgr::StopCoroutineEx(goldRefresh);
    Send::UnregisterMsg(SendType::UpgradeSuccess, this, &WorldViewMgr::RefreshTip);
    Send::UnregisterMsg(SendType::RefreshTipArrow, this, &WorldViewMgr::RefreshTip);
    Send::UnregisterMsg(SendType::RefreshWaitPlane, this, &WorldViewMgr::RefreshWaitPlane);
    Send::UnregisterMsg(SendType::RefreshWorld, this, &WorldViewMgr::RefreshWorld);
    Send::UnregisterMsg(SendType::UseAD, this, &WorldViewMgr::UseAD);
    Send::UnregisterMsg(SendType::SetGuide, this, &WorldViewMgr::SetGuide);
    Send::UnregisterMsg(SendType::EnterBoat, this, &WorldViewMgr::EnterBoat);
    Send::UnregisterMsg(SendType::EnterBoatFinish, this, &WorldViewMgr::EnterBoatFinish);
    Send::UnregisterMsg(SendType::StopWorld, this, &WorldViewMgr::StopWorld);
    Send::UnregisterMsg(SendType::CEOUpgrade, this, &WorldViewMgr::CEOUpgrade);
}

void WorldViewMgr::GoldChange(const Args&) {
    // However often the purse changes within a frame (a departure, a ship's pot, a purchase),
    // the plates and the signs are drawn again once, at the next frame.
    if (goldRefresh.Valid() && CoDelegator::Instance().IsRunning(goldRefresh)) return;
    // A delay of 0 puts the redraw off to the runner instead of doing it inside the message. The
    // handle is what lets later gold changes see that one is already waiting.
    goldRefresh = ToolMgr::DelayCallBack(
        [this] {
            // Reset before drawing, so a gold change sent during the redraw schedules a new pass
            // instead of being taken for one already covered.
            goldRefresh = {};
            view->RefreshUI();
            view->RefreshTip();
        },
        0);
}

void WorldViewMgr::RefreshTip(const Args&) {
    view->RefreshTip();
}

void WorldViewMgr::RefreshWaitPlane(const Args& args) {
    view->RefreshWaitPlane(args.Int(0));
}

void WorldViewMgr::RefreshWorld(const Args&) {
    // A crew restart still pending belongs to the old deck.
    ToolMgr::StopCoroutineEx(delaySetWorker);
    // A redraw asked for by the old deck is dropped as well, as the new one is bound afresh by
    // InitView.
    ToolMgr::StopCoroutineEx(goldRefresh);
    // Clear has to come before InitView: it returns the old nodes to the pool, and SetData would
    // overwrite the only pointers to them.
    view->Clear();
    InitView();
    Send::SendMsg(SendType::EnableDark,
                  Args::Of(DarkType::ChangeWorld, false, WorldMgr::Instance().CurWorldID()));
}

void WorldViewMgr::UseAD(const Args& args) {
    // Only the speed advertisement affects planes already on their way; other kinds are ignored
    // here.
    if (args.Enum<ADType>(0) == ADType::Speed) view->RefreshSpeed();
}

void WorldViewMgr::SetGuide(const Args& args) {
    if (args.Enum<GuideType>(0) == GuideType::NormalGuide) view->SetGuide();
}

void WorldViewMgr::EnterBoat(const Args&) {
    view->EnterBoat();
}

void WorldViewMgr::EnterBoatFinish(const Args&) {
    view->EnterBoatFinish();
}

// Pausing stops the crew at once, while resuming shows the deck first and sends the crew's restart
// 0.2 s later.
void WorldViewMgr::StopWorld(const Args& args) {
    bool isStop = args.Bool(0);
    view->StopWorld(isStop);
    // Cancelled in both directions. If the deck resumes at 0 s and is stopped again at 0.1 s, the
    // restart due at 0.2 s would otherwise set the crew moving on a stopped deck; two resumes in a
    // row leave just one restart pending.
    ToolMgr::StopCoroutineEx(delaySetWorker);
    if (isStop) {
        Send::SendMsg(SendType::StopWorker, Args::Of(true));
    } else {
        delaySetWorker = ToolMgr::DelayCallBack(
            [this] {
                delaySetWorker = {};
                Send::SendMsg(SendType::StopWorker, Args::Of(false));
            },
            WORKER_RESTART_DELAY);
    }
    // Sent after pausing and resuming alike.
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Map, false));
}

void WorldViewMgr::CEOUpgrade(const Args&) {
    view->CEOUpgrade();
}

// This and the getters below return what the view holds now. Nodes belong to the current deck and
// go back to the pool on a world change, so callers should ask again rather than keep them.
engine::Node* WorldViewMgr::GetWorkerRoot() const {
    return view->GetWorkerRoot();
}
engine::Node* WorldViewMgr::GetWaitPoint(int index) const {
    return view->GetWaitPoint(index);
}
engine::Node* WorldViewMgr::GetNavPoint(ItemType type, int index) const {
    return view->GetNavPoint(type, index);
}
FlyView* WorldViewMgr::GetEmptyFly(int index) const {
    return view->GetEmptyFly(index);
}
engine::Node* WorldViewMgr::GetOutPoint(int index) const {
    return view->GetOutPoint(index);
}
engine::Node* WorldViewMgr::GetMidPoint() const {
    return view->GetMidPoint();
}
engine::Node* WorldViewMgr::GetFlyPlaneRoot() const {
    return view->GetFlyPlaneRoot();
}
LandStripView* WorldViewMgr::GetLandByIndex(int index) const {
    return view->GetLandByIndex(index);
}
engine::Node* WorldViewMgr::GetGuidePoint() const {
    return view->GetGuidePoint();
}
engine::Node* WorldViewMgr::GetRunwayPoint() const {
    return view->GetRunwayPoint();
}
