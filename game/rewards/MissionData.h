#pragma once
#include <string>

#include "refdata/RefMission.h"

enum class MissionState { Idle = 0, Doing = 1, Complete = 2 };

// One mission of the mission table and whether it waits, is on offer or was collected (saved at
// every change).
class MissionData {
  public:
    explicit MissionData(const RefMission& row);

    MissionState State() const { return m_state; }
    void SetState(MissionState state);

    const RefMission& refMission;

  private:
    std::string Key() const { return "MissionState_" + std::to_string(refMission.MissionId); }

    MissionState m_state = MissionState::Idle;
};
