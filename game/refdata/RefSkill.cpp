/*
 * Fills a skill row by column name.
 */
#include "refdata/RefSkill.h"

void RefSkill::ReadColumns() {
    Index = GetInt("Index");
    // Case counts here, unlike in GetEnum: a miscased name logs an error.
    SkillType = GetEnumByExactName<::SkillType>("SkillType");
    UnlockLevel = GetInt("UnlockLevel");
    CoolDown = GetFloat("CoolDown");
    Icon = GetString("Icon");
    EnableCD = GetFloat("EnableCD");
}
