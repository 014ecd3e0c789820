#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "shell/SendEnums.h"

// A battle skill: when it unlocks, its cool-down (minutes), icon template and hidden time.
class RefSkill : public RefTable<RefSkill> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";

    int Index = 0;
    ::SkillType SkillType = ::SkillType{};
    int UnlockLevel = 0;
    float CoolDown = 0;
    std::string Icon;
    float EnableCD = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
