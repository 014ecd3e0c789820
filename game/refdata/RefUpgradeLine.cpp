/*
 * Fills one upgrade line row from the columns of the table line being loaded, its two kinds read
 * as enumerations.
 */
#include "refdata/RefUpgradeLine.h"

void RefUpgradeLine::ReadColumns() {
    Index = GetInt("Index");
    LineNum = GetInt("LineNum");
    Title = GetString("Title");
    Icon = GetString("Icon");
    UsingType = GetEnumByExactName<::UsingType>("UsingType");
    UpgradeLineType = GetEnumByExactName<::UpgradeLineType>("UpgradeLineType");
    MaxLv = GetInt("MaxLv");
}
