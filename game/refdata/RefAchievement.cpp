/*
 * Fills an achievement row by column name; numbers that do not parse become 0.
 */
#include "refdata/RefAchievement.h"

void RefAchievement::ReadColumns() {
    Index = GetInt("Index");
    AchievementType = GetEnum<::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
}
