#include "scene/RunwayView.h"

#include "economy/GuideState.h"
#include "economy/RunwayInfo.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "scene/ClickColliderProxy.h"
#include "scene/DeckNodes.h"
#include "shell/ObjectPool.h"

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
    for (const auto& fly : info->InfoList())
        if (fly->State() != UnlockState::Lock) CreateNewLine();
    RefreshModel();
}

int RunwayView::BoundCount() const {
    int count = 0;
    for (const FlyView& view : lineViews)
        if (!view.CheckNull()) ++count;
    return count;
}

void RunwayView::CreateNewLine() {
    int k = BoundCount();
    FlyInfo* fly = info ? info->GetLineInfo(k) : nullptr;
    if (k >= FLY_COUNT || !fly || !flywayRoot) return;
    engine::Node* node = ObjectPool::Instance().Get("Item", "Flyway", flywayRoot);
    if (!node) return;
    node->SetLocalPosition(engine::Vec3(FIRST_X + STEP_X * k, 0, 0));
    node->SetLocalEulerAngles(engine::Vec3(0.0f));
    lineViews[static_cast<size_t>(k)].SetData(node, fly);
}

void RunwayView::RefreshLine() {
    for (FlyView& view : lineViews)
        if (!view.CheckNull()) view.Refresh();
    RefreshModel();
}

void RunwayView::RefreshModel() {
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
    for (FlyView& view : lineViews)
        if (!view.CheckNull()) view.StopWorld(isStop);
}

void RunwayView::Clear() {
    if (info) {
        info->refreshLine = nullptr;
        info->createNewLine = nullptr;
    }
    for (FlyView& view : lineViews)
        if (!view.CheckNull()) view.Clear();
    info = nullptr;
    itemGO = flywayRoot = midPoint = roadRoot = tipGO = nullptr;
    tipAnim = nullptr;
}

FlyView* RunwayView::GetEmptyFly(int index) {
    if (index < 0 || index >= FLY_COUNT) return nullptr;
    FlyView& view = lineViews[static_cast<size_t>(index)];
    return view.CheckNull() ? nullptr : &view;
}

engine::Node* RunwayView::GetGuidePoint() {
    FlyView* view = GetEmptyFly(0);
    return view ? view->GetBtnPoint() : nullptr;
}
