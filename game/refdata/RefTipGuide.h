#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"

// The feature a guide tip points to.
enum class TipGuideType {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7
};
// How a guide tip is picked (read, not acted on).
enum class TipGuildShowType { Sigle = 0, Random = 1 };

ENUM_NAMES(TipGuideType, {TipGuideType::Upgrade, "Upgrade"}, {TipGuideType::Research, "Research"},
           {TipGuideType::Achievement, "Achievement"}, {TipGuideType::Mission, "Mission"},
           {TipGuideType::Farm, "Farm"}, {TipGuideType::Shop, "Shop"},
           {TipGuideType::GoldItem, "GoldItem"}, {TipGuideType::Spin, "Spin"});
ENUM_NAMES(TipGuildShowType, {TipGuildShowType::Sigle, "Sigle"},
           {TipGuildShowType::Random, "Random"});

// A guide tip advertising a feature, with its cool-down in seconds.
class RefTipGuide : public RefTable<RefTipGuide> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefTipGuide key:";

    int Index = 0;
    ::TipGuideType TipGuideType = ::TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType = ::TipGuildShowType{};
    float Time = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
