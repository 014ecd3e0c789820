#pragma once
#include "engine/core/EnumNames.h"

// What a mission, spin slot or sign-in day pays.
enum class RewardType { Coin = 0, Item = 1, Diamond = 2 };

ENUM_NAMES(RewardType, {RewardType::Coin, "Coin"}, {RewardType::Item, "Item"},
           {RewardType::Diamond, "Diamond"});
