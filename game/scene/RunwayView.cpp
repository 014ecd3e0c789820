/*
 * Ties the nodes of the take-off area to the runway's data. SetData finds the nodes, binds a view
 * for each flyway that is not locked and hangs two callbacks on the RunwayInfo, through which
 * later changes reach the views. Clear takes the callbacks off again and drops the pointers.
 */
#include "scene/RunwayView.h"

#include "economy/GuideState.h"
#include "economy/RunwayInfo.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "scene/ClickColliderProxy.h"
#include "scene/DeckNodes.h"

namespace {
constexpr const char* kOwner = "RunwayView";
}

void RunwayView::SetData(engine::Node* item, RunwayInfo* runway) {
    itemGO = item;
    info = runway;
    flywayRoot = deck::FindChild(itemGO, "FlywayRoot", kOwner);
    midPoint = deck::FindChild(itemGO, "MidPoint", kOwner);
    roadRoot = deck::FindChild(itemGO, "RoadRoot", kOwner);
    tipGO = deck::FindChild(itemGO, "upgradeSign", kOwner);
    tipAnim = tipGO ? tipGO->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (engine::Node* area = deck::FindChild(itemGO, "RunwayArea", kOwner))
        area->GetOrAddComponent<ClickColliderProxy>();
    SetList();
    info->refreshLine = [this] { RefreshLine(); };
    info->createNewLine = [this] { CreateNewLine(); };
    deck::SetActive(tipGO, !GuideState::Get().IsGuide());
    RefreshTip();
}

void RunwayView::SetList() {
    // Each flyway that is not locked binds the next free view, so view k shows flyway k whichever
    // one was counted; this relies on the locked ones standing last.
    for (const auto& fly : info->InfoList())
        if (fly->State() != UnlockState::Lock) CreateNewLine();
    RefreshModel();
}

void RunwayView::CreateNewLine() {
    if (!info) return;
    // The number of views bound so far is the next flyway's index and sets its place: k = 0, 1 and
    // 2 stand at x = 10.5, 0 and -10.5.
    int k = lineViews.BoundCount();
    lineViews.BindNext(flywayRoot, "Flyway", info->GetLineInfo(k),
                       engine::Vec3(FIRST_X + STEP_X * static_cast<float>(k), 0, 0));
}

void RunwayView::RefreshLine() {
    lineViews.ForEachBound([](FlyView& view) { view.Refresh(); });
    RefreshModel();
}

void RunwayView::RefreshModel() {
    // Children count from 0: with two flyways bought child 1 shows. None bought, or no info, gives
    // -1, which is no child's index.
    deck::ShowOnly(roadRoot, info ? info->GetUnlockCount() - 1 : -1);
}

void RunwayView::RefreshTip() {
    if (tipAnim)
        tipAnim->SetBool("Enable", UpgradeLineMgr::Instance().CheckCanUpgrade(UsingType::Runway));
}

void RunwayView::EnableTip(bool enable) {
    deck::SetActive(tipGO, enable);
}

void RunwayView::StopWorld(bool isStop) {
    lineViews.ForEachBound([isStop](FlyView& view) { view.StopWorld(isStop); });
}

void RunwayView::Clear() {
    // The callbacks capture this view, so they come off while info can still be reached.
    if (info) {
        info->refreshLine = nullptr;
        info->createNewLine = nullptr;
    }
    lineViews.ClearAll();
    info = nullptr;
    itemGO = flywayRoot = midPoint = roadRoot = tipGO = nullptr;
    tipAnim = nullptr;
}

FlyView* RunwayView::GetEmptyFly(int index) {
    return lineViews.Get(index);
}

engine::Node* RunwayView::GetGuidePoint() {
    FlyView* view = GetEmptyFly(0);
    return view ? view->GetBtnPoint() : nullptr;
}
