#pragma once
#include "economy/DepotInfo.h"

// The missile depot of a world.
class MissileInfo : public DepotInfo {
  public:
    static constexpr float X_DIS = -2.0f;
    static constexpr float Z_DIS = 5.0f;

    explicit MissileInfo(int world) : DepotInfo(world, ItemType::Missile, X_DIS, Z_DIS) {}
};
