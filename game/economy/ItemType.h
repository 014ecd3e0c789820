#pragma once
#include "engine/core/EnumNames.h"

// What a worker fetches and carries: oil from the oil depot, missiles from the missile depot.
enum class ItemType { None = 0, Oil = 1, Missile = 2 };

ENUM_NAMES(ItemType, {ItemType::None, "None"}, {ItemType::Oil, "Oil"},
           {ItemType::Missile, "Missile"});
