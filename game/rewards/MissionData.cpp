/*
 * Keeps a mission's state in memory and in the save in step, with Idle for a mission that has no
 * saved state.
 */
#include "rewards/MissionData.h"

#include "shell/LocalSave.h"

MissionData::MissionData(const RefMission& row) : refMission(row) {
    m_state = static_cast<MissionState>(LocalSave::GetIntInRange(
        Key(), static_cast<int>(MissionState::Idle), static_cast<int>(MissionState::Idle),
        static_cast<int>(MissionState::Complete)));
}

void MissionData::SetState(MissionState state) {
    m_state = state;
    LocalSave::SetInt(Key(), static_cast<int>(state));
}
