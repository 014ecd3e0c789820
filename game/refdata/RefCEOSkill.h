#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// What a CEO skill improves.
enum class CEOSkillType {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6
};

ENUM_NAMES(CEOSkillType, {CEOSkillType::AwayTime, "AwayTime"},
           {CEOSkillType::AwayProfit, "AwayProfit"}, {CEOSkillType::UpgradePrice1, "UpgradePrice1"},
           {CEOSkillType::UpgradePrice2, "UpgradePrice2"}, {CEOSkillType::Profits, "Profits"},
           {CEOSkillType::FactorTime, "FactorTime"}, {CEOSkillType::FloorTime, "FloorTime"});

// A CEO skill: the bonus kind and its amount per CEO level.
class RefCEOSkill : public RefBase {
  public:
    int Index = 0;
    ::CEOSkillType CEOSkillType = ::CEOSkillType{};
    std::string Desc;
    float Add = 0;

    // Every row, in file order.
    static OrderedMap<int, RefCEOSkill> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefCEOSkill* GetRef(int key);
};
