#include "scene/LandView.h"

#include "economy/LandInfo.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"
#include "shell/ObjectPool.h"

namespace {
constexpr const char* kOwner = "LandView";
}

void LandView::SetData(engine::Node* item, LandInfo* land) {
    itemGO = item;
    info = land;
    landingRoot = deck::FindChild(itemGO, "LandingRoot", kOwner);
    landArea = deck::FindChild(itemGO, "LandArea", kOwner);
    SetList();
    info->refreshLine = [this] { RefreshLine(); };
    info->createNewLine = [this] { CreateNewLine(); };
}

void LandView::SetList() {
    for (const auto& strip : info->InfoList())
        if (strip->State() != UnlockState::Lock) CreateNewLine();
    RefreshLandArea();
}

int LandView::BoundCount() const {
    int count = 0;
    for (const LandStripView& view : lineViews)
        if (!view.CheckNull()) ++count;
    return count;
}

void LandView::CreateNewLine() {
    // Strips are offered in index order: the next unbound view belongs to the next strip.
    int k = BoundCount();
    LandStripInfo* strip = info ? info->GetLineInfo(k) : nullptr;
    if (k >= STRIP_COUNT || !strip || !landingRoot) return;
    std::string name = "landingStrip_" + std::to_string(WorldMgr::Instance().GetModelIndex());
    engine::Node* node = ObjectPool::Instance().Get("Item", name, landingRoot);
    if (!node) return;
    node->SetLocalPosition(engine::Vec3(STRIP_STEP_X * k, 0, STRIP_STEP_Z * k));
    node->SetLocalEulerAngles(engine::Vec3(0.0f));
    lineViews[static_cast<size_t>(k)].SetData(node, strip);
}

void LandView::RefreshLandArea() {
    deck::SetActive(landArea, info && info->GetUnlockLandCount() > 0);
}

void LandView::RefreshLine() {
    RefreshLandArea();
    for (LandStripView& view : lineViews)
        if (!view.CheckNull()) view.Refresh();
}

void LandView::StopWorld(bool isStop) {
    for (LandStripView& view : lineViews)
        if (!view.CheckNull()) view.StopWorld(isStop);
}

void LandView::Clear() {
    if (info) {
        info->refreshLine = nullptr;
        info->createNewLine = nullptr;
    }
    for (LandStripView& view : lineViews)
        if (!view.CheckNull()) view.Clear();
    info = nullptr;
    itemGO = landingRoot = landArea = nullptr;
}

LandStripView* LandView::GetLandByIndex(int index) {
    if (index < 0 || index >= STRIP_COUNT) return nullptr;
    LandStripView& view = lineViews[static_cast<size_t>(index)];
    return view.CheckNull() ? nullptr : &view;
}

engine::Node* LandView::GetOutPoint(int index) {
    LandStripView* view = GetLandByIndex(index);
    return view ? view->GetOutPoint() : nullptr;
}

void LandView::RefreshWaitPlane(int index) {
    if (LandStripView* view = GetLandByIndex(index)) view->RefreshWaitPlane();
}

engine::Node* LandView::GetGuidePoint() {
    LandStripView* view = info ? GetLandByIndex(info->GetUnlockLandCount()) : nullptr;
    return view ? view->GetBtnPoint() : nullptr;
}

void LandView::CEOUpgrade() {
    for (LandStripView& view : lineViews)
        if (!view.CheckNull()) view.Refresh();
}
