/*
 * Fills an upgrade row by column name; BaseCost is read as a whole number, while Profit and
 * GrindRate may carry fractions.
 */
#include "refdata/RefUpgrade.h"

void RefUpgrade::ReadColumns() {
    Index = GetInt("Index");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}
