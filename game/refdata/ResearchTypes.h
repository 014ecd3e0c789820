#pragma once
#include "engine/core/EnumNames.h"

// Research kinds: common research is bought with gold per world, epic with diamonds for all.
enum class UpgradeType { Common = 0, Epic = 1 };
// What a research bonus raises.
enum class ProfitType {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Efficiency = 2,
    Revenue = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    GoldProduct = 7,
    FreeCash = 8
};

ENUM_NAMES(UpgradeType, {UpgradeType::Common, "Common"}, {UpgradeType::Epic, "Epic"});
ENUM_NAMES(ProfitType, {ProfitType::ConveyorSpeed, "ConveyorSpeed"},
           {ProfitType::ProductPrice, "ProductPrice"}, {ProfitType::Efficiency, "Efficiency"},
           {ProfitType::Revenue, "Revenue"}, {ProfitType::AutoCollectTime, "AutoCollectTime"},
           {ProfitType::BoostTime, "BoostTime"}, {ProfitType::ResearchCost, "ResearchCost"},
           {ProfitType::GoldProduct, "GoldProduct"}, {ProfitType::FreeCash, "FreeCash"});
