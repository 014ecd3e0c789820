/*
 * Runs one mission slot, which is empty or holds either a table mission or a random one. A table
 * mission saves only its ID and reads its progress from mission_progress, while a random one saves
 * kind, target, progress and reward itself. The constructor restores whichever the save describes,
 * AddValue moves the progress, and CompleteMission empties the slot, pays the diamonds and reports
 * to MissionMgr.
 */
#include "rewards/MissionInfo.h"

#include <algorithm>
#include <limits>

#include "economy/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "rewards/MissionMgr.h"
#include "rewards/MissionProgress.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

// The kinds a mission without a table row may have; the constructor also uses this to reject a
// saved number that fits none of them.
bool IsRandomKind(MissionType type) {
    return type == MissionType::PlayTime || type == MissionType::Earn || type == MissionType::Spend;
}

}  // namespace

MissionInfo::MissionInfo(int slot) : MissionIndex(slot) {
    m_dataID = LocalSave::GetInt(Key("MissionDataID_"), 0);
    if (m_dataID != 0) {
        // MissionMgr must have its mission data in place before slots are built; if the lookup
        // finds nothing, the slot is emptied and its saved mission is lost.
        MissionData* data = MissionMgr::Instance().GetMissionData(m_dataID);
        if (data) {
            SetTableMission(*data);
            return;
        }
        engine::Log::Warning("Mission slot " + std::to_string(slot) + ": no mission " +
                             std::to_string(m_dataID) + ", the slot takes a new one");
        Empty();
        return;
    }
    auto type = static_cast<MissionType>(LocalSave::GetInt(Key("MissionType_"), 0));
    double target = LocalSave::GetDoubleInRange(Key("MissionTarget_"), "0", 0,
                                                std::numeric_limits<double>::max());
    if (!IsRandomKind(type) || target <= 0) {
        // Null is simply an empty slot and gets no warning; a warning means a saved kind or target
        // that cannot be used.
        if (type != MissionType::Null)
            engine::Log::Warning("Mission slot " + std::to_string(slot) + ": no mission of kind " +
                                 std::to_string(static_cast<int>(type)) +
                                 ", the slot takes a new one");
        return;
    }
    m_type = type;
    m_targetValue = target;
    // Progress runs on past the target until the mission is collected: that is no damage.
    m_curValue = std::min(
        LocalSave::GetDoubleInRange(Key("MissionCur_"), "0", 0, std::numeric_limits<double>::max()),
        target);
    m_reward = LocalSave::GetIntInRange(Key("MissionReward_"), 0, 0, 1 << 20);
}

void MissionInfo::SetTableMission(MissionData& data) {
    const RefMission& row = data.refMission;
    // The slot keeps only a pointer, so the MissionData has to outlive the mission's stay in it.
    missionData = &data;
    m_dataID = row.MissionId;
    // The keys of an earlier random mission need no clearing here, because the constructor looks
    // at the ID first and ignores them when it is not 0.
    LocalSave::SetInt(Key("MissionDataID_"), m_dataID);
    m_type = row.MissionType;
    m_targetValue = row.Condition;
    m_reward = row.RewardValue;
    m_curValue = mission_progress::Get(m_type, row.FactorId);
}

void MissionInfo::SetRandomMission(MissionType type, double target, int reward) {
    missionData = nullptr;
    // An ID of 0 tells the constructor at the next start to read the random mission's own keys.
    m_dataID = 0;
    m_type = type;
    m_targetValue = mission_progress::Whole(target);
    m_reward = reward;
    m_curValue = 0;
    SaveRandom();
}

void MissionInfo::AddValue(double amount) {
    if (missionData) {
        // The amount is not used for a table mission: its counter is kept in mission_progress, and
        // adding here as well would count it twice.
        m_curValue = mission_progress::Get(m_type, missionData->refMission.FactorId);
        return;
    }
    m_curValue = mission_progress::Whole(m_curValue + amount);
    LocalSave::SetDouble(Key("MissionCur_"), m_curValue);
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    // Copied first, because Empty sets m_reward to 0 and the player would be paid nothing.
    int reward = m_reward;
    // Has to come before Empty, which drops the pointer to the mission data.
    if (missionData) missionData->SetState(MissionState::Complete);
    // The slot is emptied before MissionMgr hears of it, so a new mission placed there during that
    // call would not be wiped.
    Empty();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.AddDiamond(reward, DiamondSource::Mission);
    MissionMgr::Instance().MissionComplete(MissionIndex);
    Send::SendMsg(SendType::MissionComplete, Args::Of(MissionIndex));
}

std::string MissionInfo::GetDesc() const {
    // The random kinds below return text with {0} still in it, for the caller to fill in.
    if (missionData) return missionData->refMission.Desc;
    switch (m_type) {
        case MissionType::PlayTime:
            return "Play for {0}m";
        case MissionType::Earn:
            return "Earn {0} cash";
        case MissionType::Spend:
            return "Spend {0} cash";
        default:
            return "";
    }
}

void MissionInfo::Reset() {
    // The counter is found through the kind and the row, both of which Empty clears, so it must be
    // zeroed first.
    if (missionData) mission_progress::Set(m_type, missionData->refMission.FactorId, 0);
    Empty();
}

void MissionInfo::Empty() {
    missionData = nullptr;
    m_dataID = 0;
    m_type = MissionType::Null;
    m_targetValue = 0;
    m_curValue = 0;
    m_reward = 0;
    // Saving the cleared values keeps the old mission from coming back at the next start.
    SaveRandom();
}

void MissionInfo::SaveRandom() const {
    // Both callers have set the ID to 0 by now; writing it replaces the ID of a table mission that
    // held the slot before.
    LocalSave::SetInt(Key("MissionDataID_"), m_dataID);
    LocalSave::SetInt(Key("MissionType_"), static_cast<int>(m_type));
    LocalSave::SetDouble(Key("MissionTarget_"), m_targetValue);
    LocalSave::SetDouble(Key("MissionCur_"), m_curValue);
    LocalSave::SetInt(Key("MissionReward_"), m_reward);
}
