#pragma once
#include <string_view>
#include <vector>

#include "refdata/RefUpgrade.h"
#include "refdata/RefUpgradeLine.h"

// What the economy's tests and benchmarks share: the managers they start (run in the start-up's
// own order by RunManagerInits) and the table rows they build by hand.
inline const std::vector<std::string_view> kEconomyManagers = {
    "GuideMgr",       "CEOMgr",     "NumMgr", "WorldMgr",   "AchievementMgr",
    "UpgradeLineMgr", "UpgradeMgr", "ADMgr",  "CurrencyMgr"};

inline RefUpgrade ResearchRow(int index, UpgradeType type, ProfitType profitType, float profit,
                              int baseCost, int max, float grindRate) {
    RefUpgrade row;
    row.Index = index;
    row.UpgradeType = type;
    row.ProfitType = profitType;
    row.Profit = profit;
    row.BaseCost = baseCost;
    row.Max = max;
    row.GrindRate = grindRate;
    return row;
}

inline RefUpgradeLine LineRow(int index, int lineNum, UsingType usingType, UpgradeLineType lineType,
                              int maxLv) {
    RefUpgradeLine row;
    row.Index = index;
    row.LineNum = lineNum;
    row.UsingType = usingType;
    row.UpgradeLineType = lineType;
    row.MaxLv = maxLv;
    return row;
}
