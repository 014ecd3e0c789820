/*
 * Mirrors a depot's stock as pooled item nodes under stockRoot. SetData hooks Produce and TakeOnce
 * into the DepotInfo, which from then on drives the view through these two callbacks. Clear
 * unhooks them and gives the nodes back to the pool.
 */
#include "scene/DepotView.h"

#include "economy/DepotInfo.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "scene/DeckNodes.h"
#include "scene/ItemFlyProxy.h"
#include "scene/WorkerProxy.h"
#include "shell/ObjectPool.h"

namespace {
constexpr const char* kOwner = "DepotView";
}

void DepotView::SetData(engine::Node* itemGO, DepotInfo* depot) {
    // The depot must not be null. The field and both roots are set before the catch-up loop, since
    // Produce reads them.
    info = depot;
    stockRoot = deck::FindChild(itemGO, stockRootName_, kOwner);
    getRoot = deck::FindChild(itemGO, "GetPoint", kOwner);
    info->produceAction = [this] { Produce(); };
    info->takeOnce = [this] { TakeOnce(); };
    // A stock the model kept while the deck was away is shown again.
    for (int i = stockRoot ? stockRoot->ChildCount() : 0; i < info->curCount(); ++i)
        Produce();
}

void DepotView::Clear() {
    if (info) {
        // Both callbacks capture this view, so they must go before the view does.
        info->produceAction = nullptr;
        info->takeOnce = nullptr;
    }
    deck::RecycleChildren(stockRoot);
    info = nullptr;
    stockRoot = getRoot = nullptr;
}

void DepotView::Produce() {
    if (!stockRoot) return;
    std::string name = itemPrefix_ + std::to_string(WorldMgr::Instance().GetModelIndex());
    engine::Node* item = ObjectPool::Instance().Get("Item", name, stockRoot);
    if (!item) return;
    // The item is already a child of stockRoot, so its sibling index is its slot: the fourth item
    // gets GetPos(3).
    item->SetLocalPosition(info->GetPos(item->SiblingIndex()));
    item->SetLocalEulerAngles(engine::Vec3(0.0f));
    item->GetOrAddComponent<ItemFlyProxy>()->Appear();
}

void DepotView::TakeOnce() {
    if (!stockRoot || info->WaitList().empty()) return;
    auto* worker = dynamic_cast<WorkerProxy*>(info->WaitList().front());
    engine::Node* item = stockRoot->LastChild();
    if (!worker || !item) return;
    // Leaving stockRoot at once makes the item before it the last child, ready for the next take.
    item->SetParent(worker->GetItemRoot(), true);
    item->GetOrAddComponent<ItemFlyProxy>()->FlyTo(worker->GetFlyPos(info->offsetCount), false);
}

engine::Node* DepotView::GetNavPoint(int index) const {
    if (!getRoot || index < 0 || index >= getRoot->ChildCount()) return nullptr;
    return getRoot->Child(index);
}
