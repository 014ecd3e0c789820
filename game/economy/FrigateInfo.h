#pragma once
#include "economy/LineGroup.h"
#include "economy/ShipInfo.h"

// The escort group of a world: seven ships bought one after the other.
class FrigateInfo : public LineGroup<ShipInfo> {
  public:
    static constexpr int FRIGATE_COUNT = 7;

    FrigateInfo(int world, int tableKey) : LineGroup(world, tableKey, FRIGATE_COUNT) {}

    // Ship `index` was bought: offer the next one and refresh every ship's view.
    void UnlockShip(int index) { OfferNext(index, nullptr); }
    // Builds the seven ships afresh from the store.
    void InitList();
};
