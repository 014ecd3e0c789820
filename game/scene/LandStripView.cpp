/*
 * Runs one landing strip: the info's callbacks create planes, change their models and refresh the
 * level panel. CreatePlane puts a pooled plane in landingRoot and announces it by message;
 * planeRoot holds the queue, which RefreshWaitPlane moves up. ChangePlane swaps the model of a
 * queued plane or, if none fits, saves the change for a later slot in nextReplace, replaceSlot and
 * replaceValue. CheckReplace then settles that pending change when the plane of the slot stands in
 * the queue.
 */
#include "scene/LandStripView.h"

#include <vector>

#include "economy/EconomyRandom.h"
#include "economy/LandStripInfo.h"
#include "economy/WorldInfo.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"
#include "scene/PlaneProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"

namespace {

constexpr const char* kOwner = "LandStripView";

PlaneProxy* PlaneOf(engine::Node* node) {
    return node ? node->GetComponent<PlaneProxy>() : nullptr;
}

// Models from NORMAL_INDEX upward are left out of the aircraft change.
bool IsNormalModel(int model) {
    return model < WorldInfo::NORMAL_INDEX;
}

}  // namespace

LandStripInfo* LandStripView::Strip() const {
    return static_cast<LandStripInfo*>(info);
}

void LandStripView::SetData(engine::Node* item, LineInfo* line) {
    LineView::SetData(item, line);
    landingRoot = deck::FindChild(unlockGO, "LandingRoot", kOwner);
    planeRoot = deck::FindChild(unlockGO, "PlaneRoot", kOwner);
    outPoint = deck::FindChild(unlockGO, "OutPoint", kOwner);
    LandStripInfo* strip = Strip();
    levelPanel.SetData(deck::FindChild(unlockGO, "productLineUI", kOwner), strip);
    strip->createPlane = [this](bool isInit) { CreatePlane(isInit); };
    strip->rankUpAction = [this] { RankUp(); };
    strip->changeAction = [this](int planeIndex) { ChangePlane(planeIndex); };
    strip->refreshAction = [this] { Refresh(); };
    // A change still pending from an earlier binding must not be applied to this strip's planes.
    nextReplace = false;
    replaceSlot = -1;
    Refresh();
}

void LandStripView::Clear() {
    // Removed while the nodes are still bound, so the info cannot create or change a plane during
    // the teardown.
    if (LandStripInfo* strip = Strip()) {
        strip->createPlane = nullptr;
        strip->rankUpAction = nullptr;
        strip->changeAction = nullptr;
        strip->refreshAction = nullptr;
    }
    LineView::Clear();
    levelPanel.Clear();
    // Planes in both holders go back on their own before the strip object that carries them.
    deck::RecycleChildren(landingRoot);
    deck::RecycleChildren(planeRoot);
    nextReplace = false;
    replaceSlot = -1;
    ObjectPool::Instance().Recycle(itemGO);
    itemGO = landingRoot = planeRoot = outPoint = nullptr;
}

void LandStripView::Refresh() {
    LineView::Refresh();
    levelPanel.Refresh();
}

void LandStripView::CreatePlane(bool isInit) {
    LandStripInfo* strip = Strip();
    if (!strip || !landingRoot) return;
    engine::Node* node = ObjectPool::Instance().Get("Item", "plane", landingRoot);
    if (!node) return;
    // A pooled plane may still have its last position and rotation, so both are set anew.
    node->SetLocalPosition(engine::Vec3(0, LandStripInfo::CREATE_Y, LandStripInfo::CREATE_Z));
    node->SetLocalEulerAngles(engine::Vec3(0.0f));
    auto* plane = node->GetOrAddComponent<PlaneProxy>();
    // The plane takes the current flyFlag as its slot before AddFlyFlag moves on; in the other
    // order it would carry the next plane's slot.
    plane->SetModel(strip->curIndex, strip->lineIndex, strip->GetFlagIndex(), strip->flyFlag);
    strip->AddFlyFlag();
    // Sent last, so receivers get a plane that already has its place and model.
    Send::SendMsg(SendType::AddPlane, Args::Of(plane, isInit));
}

void LandStripView::RefreshWaitPlane() {
    if (!planeRoot) return;
    for (int i = 0; i < planeRoot->ChildCount(); ++i) {
        PlaneProxy* plane = PlaneOf(planeRoot->Child(i));
        if (!plane) continue;
        // A standing plane starts to move, while one already moving only has its move refreshed.
        // Planes in other states are left alone.
        if (plane->state == PlaneState::WaitLine)
            plane->SwitchState(PlaneState::MoveLine);
        else if (plane->state == PlaneState::MoveLine)
            plane->RefreshMoveLine();
    }
}

void LandStripView::StopWorld(bool isStop) {
    for (engine::Node* holder : {landingRoot, planeRoot}) {
        if (!holder) continue;
        for (int i = holder->ChildCount() - 1; i >= 0; --i)
            if (PlaneProxy* plane = PlaneOf(holder->Child(i))) plane->StopWorld(isStop);
    }
}

void LandStripView::ChangePlane(int planeIndex) {
    LandStripInfo* strip = Strip();
    if (!strip || !planeRoot) return;
    std::vector<PlaneProxy*> normal;
    for (int i = 0; i < planeRoot->ChildCount(); ++i)
        if (PlaneProxy* plane = PlaneOf(planeRoot->Child(i));
            plane && IsNormalModel(plane->modelIndex))
            normal.push_back(plane);
    if (!normal.empty()) {
        PlaneProxy* chosen =
            normal[static_cast<size_t>(EconomyRandom::Range(0, static_cast<int>(normal.size())))];
        chosen->Replace(planeIndex);
        // The plane's flyFlag names its slot, so the saved list and the plane on screen change
        // together.
        strip->Replace(chosen->flyFlag, planeIndex);
        return;
    }
    // No queued plane to show it: the change is saved at once for the next normal slot in the
    // strip's creation order, and shown by the plane of that slot when it lands.
    int slots = strip->GetShowStep();
    for (int step = 0; step < slots; ++step) {
        // Starts at the next slot to be created and wraps round: with 5 slots and flyFlag 3 the
        // order is 3, 4, 0, 1, 2. With 0 slots the loop does not run, so there is no division by
        // zero.
        int slot = (strip->flyFlag + step) % slots;
        if (!IsNormalModel(strip->numList()[static_cast<size_t>(slot)])) continue;
        strip->Replace(slot, planeIndex);
        // Only one change can be pending; a later one overwrites these fields.
        replaceValue = planeIndex;
        replaceSlot = slot;
        nextReplace = true;
        Send::SendMsg(SendType::SetCanEnableNextTip, Args::Of(true));
        return;
    }
}

void LandStripView::CheckReplace(int index) {
    if (!nextReplace || !planeRoot || index < 0 || index >= planeRoot->ChildCount()) return;
    PlaneProxy* plane = PlaneOf(planeRoot->Child(index));
    // Planes of other slots pass by and the change stays pending until the right one arrives.
    if (!plane || plane->flyFlag != replaceSlot) return;
    nextReplace = false;
    // A plane that already has the new model needs no swap, but the pending change still ends and
    // the message is sent.
    if (plane->modelIndex != replaceValue) plane->Replace(replaceValue);
    Send::SendMsg(SendType::SetCanEnableNextTip, Args::Of(false));
}
