/*
 * Fills a CEO skill row; an unknown CEOSkillType logs and becomes AwayTime.
 */
#include "refdata/RefCEOSkill.h"

void RefCEOSkill::ReadColumns() {
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}
