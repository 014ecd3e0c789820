/*
 * Builds the landing area from a LandInfo and keeps its strip views in step with it. SetList binds
 * a view for each strip that is not locked, and the info's callbacks later add further strips or
 * refresh the bound ones. The index of a view is the index of its strip, so calls for a single
 * strip look the view up by that index.
 */
#include "scene/LandView.h"

#include "economy/LandInfo.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"

namespace {
constexpr const char* kOwner = "LandView";
}

void LandView::SetData(engine::Node* item, LandInfo* land) {
    itemGO = item;
    info = land;
    landingRoot = deck::FindChild(itemGO, "LandingRoot", kOwner);
    landArea = deck::FindChild(itemGO, "LandArea", kOwner);
    // Runs before the callbacks are set and appends to the bound views, so it belongs once after
    // each fresh binding.
    SetList();
    info->refreshLine = [this] { RefreshLine(); };
    info->createNewLine = [this] { CreateNewLine(); };
}

void LandView::SetList() {
    for (const auto& strip : info->InfoList())
        if (strip->State() != UnlockState::Lock) CreateNewLine();
    RefreshLandArea();
}

void LandView::CreateNewLine() {
    if (!info) return;
    // The number of bound views is the index of the next strip, which works only while strips are
    // offered in order without gaps.
    int k = lineViews.BoundCount();
    lineViews.BindNext(landingRoot,
                       "landingStrip_" + std::to_string(WorldMgr::Instance().GetModelIndex()),
                       info->GetLineInfo(k),
                       engine::Vec3(STRIP_STEP_X * static_cast<float>(k), 0,
                                    STRIP_STEP_Z * static_cast<float>(k)));
}

void LandView::RefreshLandArea() {
    // The area shows only once at least one strip is bought.
    deck::SetActive(landArea, info && info->GetUnlockLandCount() > 0);
}

void LandView::RefreshLine() {
    RefreshLandArea();
    lineViews.ForEachBound([](LandStripView& view) { view.Refresh(); });
}

void LandView::StopWorld(bool isStop) {
    lineViews.ForEachBound([isStop](LandStripView& view) { view.StopWorld(isStop); });
}

void LandView::Clear() {
    // The callbacks capture this view and are removed before its strips are cleared.
    if (info) {
        info->refreshLine = nullptr;
        info->createNewLine = nullptr;
    }
    lineViews.ClearAll();
    info = nullptr;
    itemGO = landingRoot = landArea = nullptr;
}

LandStripView* LandView::GetLandByIndex(int index) {
    return lineViews.Get(index);
}

// Gives nullptr when no view is bound at the index.
engine::Node* LandView::GetOutPoint(int index) {
    LandStripView* view = GetLandByIndex(index);
    return view ? view->GetOutPoint() : nullptr;
}

void LandView::RefreshWaitPlane(int index) {
    if (LandStripView* view = GetLandByIndex(index)) view->RefreshWaitPlane();
}

engine::Node* LandView::GetGuidePoint() {
    // Strips are bought in order, so the number bought is the index of the next one: with 2 bought
    // it is strip 2, the third.
    LandStripView* view = info ? GetLandByIndex(info->GetUnlockLandCount()) : nullptr;
    return view ? view->GetBtnPoint() : nullptr;
}

void LandView::CEOUpgrade() {
    lineViews.ForEachBound([](LandStripView& view) { view.Refresh(); });
}
