#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "shell/SendEnums.h"

// A battle skill: when it unlocks, its cool-down (minutes), icon template and hidden time.
class RefSkill : public RefBase {
  public:
    int Index = 0;
    ::SkillType SkillType = ::SkillType{};
    int UnlockLevel = 0;
    float CoolDown = 0;
    std::string Icon;
    float EnableCD = 0;

    // Every row, in file order.
    static OrderedMap<int, RefSkill> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
};
