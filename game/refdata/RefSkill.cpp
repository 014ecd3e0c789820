#include "refdata/RefSkill.h"

OrderedMap<int, RefSkill> RefSkill::cacheMap;

void RefSkill::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    SkillType = GetEnumByExactName<::SkillType>("SkillType");
    UnlockLevel = GetInt("UnlockLevel");
    CoolDown = GetFloat("CoolDown");
    Icon = GetString("Icon");
    EnableCD = GetFloat("EnableCD");
}
