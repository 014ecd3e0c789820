#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "refdata/RewardType.h"
#include "shell/SendEnums.h"

// Whether a mission counts over all worlds or one.
enum class MissionMethod { Global = 0, Single = 1 };

ENUM_NAMES(MissionMethod, {MissionMethod::Global, "Global"}, {MissionMethod::Single, "Single"});

// A table mission: what to reach and the diamonds it pays.
class RefMission : public RefBase {
  public:
    int MissionId = 0;
    ::MissionType MissionType = ::MissionType{};
    ::MissionMethod MissionMethod = ::MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType = ::RewardType{};
    int RewardValue = 0;

    // Every row, in file order.
    static OrderedMap<int, RefMission> cacheMap;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefMission* GetRef(int key);
};
