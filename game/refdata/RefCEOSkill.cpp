#include "refdata/RefCEOSkill.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefCEOSkill> RefCEOSkill::cacheMap;

void RefCEOSkill::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}

const RefCEOSkill* RefCEOSkill::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefCEOSkill key:");
}
