/*
 * Binds the ships of a FrigateInfo to child nodes and passes refresh, stop and clear calls on to
 * the views that are bound.
 */
#include "scene/FrigateView.h"

#include "economy/FrigateInfo.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"

void FrigateView::SetData(engine::Node* itemGO, FrigateInfo* frigate) {
    info = frigate;
    engine::Node* root = deck::FindChild(itemGO, "FrigateRoot", "FrigateView");
    // A slot without a ship or a child node is skipped and its view stays unbound, which is why
    // the other methods ask CheckNull first.
    for (int i = 0; i < SHIP_COUNT; ++i)
        if (ShipInfo* ship = info->GetLineInfo(i); ship && root && i < root->ChildCount())
            shipViews[static_cast<size_t>(i)].SetData(root->Child(i), ship);
    info->refreshLine = [this] { RefreshLine(); };
}

void FrigateView::RefreshLine() {
    for (ShipView& view : shipViews)
        if (!view.CheckNull()) view.Refresh();
}

void FrigateView::StopWorld(bool isStop) {
    for (ShipView& view : shipViews)
        if (!view.CheckNull()) view.StopWorld(isStop);
}

void FrigateView::Clear() {
    // The info is null before SetData and after an earlier Clear.
    if (info) info->refreshLine = nullptr;
    for (ShipView& view : shipViews)
        if (!view.CheckNull()) view.Clear();
    info = nullptr;
}

// Gives nullptr for an index outside 0 to 6 and for an unbound view alike.
ShipView* FrigateView::GetShip(int index) {
    if (index < 0 || index >= SHIP_COUNT) return nullptr;
    ShipView& view = shipViews[static_cast<size_t>(index)];
    return view.CheckNull() ? nullptr : &view;
}
