#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"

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
class RefCEOSkill : public RefTable<RefCEOSkill> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefCEOSkill key:";

    int Index = 0;
    ::CEOSkillType CEOSkillType = ::CEOSkillType{};
    std::string Desc;
    float Add = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
