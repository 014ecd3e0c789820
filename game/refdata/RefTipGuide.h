#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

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
class RefTipGuide : public RefBase {
  public:
    int Index = 0;
    ::TipGuideType TipGuideType = ::TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType = ::TipGuildShowType{};
    float Time = 0;

    // Every row, in file order.
    static OrderedMap<int, RefTipGuide> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefTipGuide* GetRef(int key);
};
