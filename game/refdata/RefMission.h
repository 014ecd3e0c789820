#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"
#include "refdata/RewardType.h"
#include "shell/SendEnums.h"

// Whether a mission counts over all worlds or one.
enum class MissionMethod { Global = 0, Single = 1 };

ENUM_NAMES(MissionMethod, {MissionMethod::Global, "Global"}, {MissionMethod::Single, "Single"});

// A table mission: what to reach and the diamonds it pays.
class RefMission : public RefTable<RefMission> {
  public:
    static constexpr std::string_view kKeyColumn = "MissionId";
    static constexpr std::string_view kMissingKeyError = "error RefMission key:";

    int MissionId = 0;
    ::MissionType MissionType = ::MissionType{};
    ::MissionMethod MissionMethod = ::MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType = ::RewardType{};
    int RewardValue = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
