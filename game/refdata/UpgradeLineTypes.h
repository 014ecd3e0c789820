#pragma once
#include "engine/core/EnumNames.h"

// Which side of the deck an upgrade line improves.
enum class UsingType { Runway = 0, Worker = 1 };
// What an upgrade line buys.
enum class UpgradeLineType { Upgrade = 0, Hire = 1, Speed = 2, Capacity = 3 };

ENUM_NAMES(UsingType, {UsingType::Runway, "Runway"}, {UsingType::Worker, "Worker"});
ENUM_NAMES(UpgradeLineType, {UpgradeLineType::Upgrade, "Upgrade"}, {UpgradeLineType::Hire, "Hire"},
           {UpgradeLineType::Speed, "Speed"}, {UpgradeLineType::Capacity, "Capacity"});
