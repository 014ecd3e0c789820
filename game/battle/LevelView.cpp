/*
 * Keeps viewList parallel to the campaign's InfoList: entry k shows level k + 1. SetData finds the
 * nodes, builds the views and then subscribes to the campaign, whose appended rounds bring
 * CreateNewPoint back for the missing entries. Clear must run while that campaign still exists,
 * since it unsubscribes through info.
 */
#include "battle/LevelView.h"

#include "battle/LevelInfo.h"
#include "battle/PointInfo.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"
#include "shell/ObjectPool.h"

void LevelView::SetData(engine::Node* chart, LevelInfo* levels, int model) {
    itemGO = chart;
    info = levels;
    modelIndex = model;
    levelRoot = deck::FindChild(chart, "Level/level", "LevelView");
    pointRoot = deck::FindChild(chart, "Level/LevelPointRoot", "LevelView");
    Build();
    if (info) info->createNewPointAction.Add(this, [this] { CreateNewPoint(); });
}

void LevelView::Build() {
    size_t count = info ? info->InfoList.size() : 0;
    while (viewList.size() > count) {
        viewList.back()->Clear();
        viewList.pop_back();
    }
    CreateNewPoint();
}

void LevelView::CreateNewPoint() {
    if (!info || !levelRoot || !pointRoot || pointRoot->ChildCount() == 0) return;
    // Starts at the first level without a view, so existing markers stay. Template positions
    // repeat by modulo: with 25 of them, entry 27 takes child 2. An entry is added even without a
    // marker, or later indexes would shift.
    for (size_t k = viewList.size(); k < info->InfoList.size(); ++k) {
        engine::Node* marker = ObjectPool::Instance().Get("Map", "NormalLevel", levelRoot);
        auto view = std::make_unique<PointView>();
        if (marker)
            marker->SetLocalPosition(
                pointRoot->Child(static_cast<int>(k) % pointRoot->ChildCount())->LocalPosition());
        view->SetData(marker, info->InfoList[k].get(), modelIndex);
        viewList.push_back(std::move(view));
    }
}

void LevelView::RefreshAll() {
    for (auto& view : viewList)
        view->Refresh();
}

void LevelView::RefreshButton() {
    if (!info) return;
    // The count of levels won is also the zero-based index of the next level: 3 won means
    // viewList[3], which is level 4.
    int next = info->CurLevel();
    if (next >= 0 && next < static_cast<int>(viewList.size())) viewList[next]->RefreshButton();
}

engine::Node* LevelView::MarkerOf(int level) const {
    if (level < 1 || level > static_cast<int>(viewList.size())) return nullptr;
    return viewList[level - 1]->itemGO;
}

void LevelView::Clear() {
    if (info) info->createNewPointAction.Remove(this);
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it)
        (*it)->Clear();
    viewList.clear();
    info = nullptr;
    itemGO = nullptr;
}
