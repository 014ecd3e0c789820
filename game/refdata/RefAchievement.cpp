#include "refdata/RefAchievement.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefAchievement> RefAchievement::cacheMap;

void RefAchievement::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    AchievementType = GetEnum<::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
}

const RefAchievement* RefAchievement::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefAchievement key:");
}
