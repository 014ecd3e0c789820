#pragma once
#include "economy/DepotInfo.h"

// The oil depot of a world.
class FuelInfo : public DepotInfo {
  public:
    static constexpr float X_DIS = -2.5f;
    static constexpr float Z_DIS = 3.0f;

    explicit FuelInfo(int world) : DepotInfo(world, ItemType::Oil, X_DIS, Z_DIS) {}
};
