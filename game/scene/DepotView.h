#pragma once
#include "economy/ItemType.h"

namespace engine {
class Node;
}
class DepotInfo;

// The view of a supply depot: one item object per item in stock, and the serving run of its
// model animated (each take flies the newest stock object to the served worker's stack). The
// model runs the serving protocol; the view only shows it.
class DepotView {
  public:
    DepotView(const char* stockRootName, const char* itemPrefix)
        : stockRootName_(stockRootName), itemPrefix_(itemPrefix) {}
    virtual ~DepotView() = default;
    DepotView(const DepotView&) = delete;
    DepotView& operator=(const DepotView&) = delete;

    void SetData(engine::Node* itemGO, DepotInfo* info);
    void Clear();
    // One more item object in the stock.
    void Produce();
    // The newest stock object flies to the worker being served.
    void TakeOnce();
    // Worker k's loading spot.
    engine::Node* GetNavPoint(int index) const;
    engine::Node* StockRoot() const { return stockRoot; }

  private:
    const char* stockRootName_;
    const char* itemPrefix_;
    DepotInfo* info = nullptr;
    engine::Node* stockRoot = nullptr;
    engine::Node* getRoot = nullptr;
};
