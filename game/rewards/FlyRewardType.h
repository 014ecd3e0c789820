#pragma once
#include "engine/core/EnumNames.h"

// What a flying reward offers: cash, the income boost or the speed boost.
enum class FlyRewardType { Coin = 0, DoubleGain = 1, Boost = 2 };

ENUM_NAMES(FlyRewardType, {FlyRewardType::Coin, "Coin"}, {FlyRewardType::DoubleGain, "DoubleGain"},
           {FlyRewardType::Boost, "Boost"});
