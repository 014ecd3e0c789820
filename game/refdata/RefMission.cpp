#include "refdata/RefMission.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefMission> RefMission::cacheMap;

void RefMission::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<::MissionType>("MissionType");
    MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

const RefMission* RefMission::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefMission key:");
}
