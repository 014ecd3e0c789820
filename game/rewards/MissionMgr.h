#pragma once
#include <memory>
#include <vector>

#include "rewards/MissionData.h"
#include "rewards/MissionInfo.h"
#include "shell/Singleton.h"

class Args;

// Up to three missions at a time, each of another kind, taken from the mission table in order or
// made up at random, and paying diamonds when collected. Progress arrives as MissionValueAdd.
class MissionMgr : public Singleton<MissionMgr> {
  public:
    static constexpr int maxSelectMission = 3;

    // Reads the table missions and the slots, fills the empty slots, counts what can be
    // collected and listens to progress.
    void Init();
    void Clear();
    MissionData* GetMissionData(int missionId) const;
    // After a collect: a new mission for the slot, then for every other empty slot.
    void MissionComplete(int slot);
    // Counts the slots that can be collected; a new count is kept and posted (MissionTip).
    void RefreshMissionTip();
    // The full reset: every mission and every progress value from the start. The slots are
    // filled again on ResetFinishInit, from the fresh worlds.
    void Reset();

    int CompleteCount() const { return completeCount_; }
    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const {
        return curMissionList;
    }

  private:
    void InitCurMission();
    void FillEmptySlots();
    void Listen(bool listen);
    void ResetFinishInit(const Args& args);
    void SetMissionInfo(MissionInfo& slot);
    bool SlotHolds(MissionType type, const MissionInfo* except) const;
    void MissionValueAdd(const Args& args);

    int completeCount_ = 0;
    std::vector<std::unique_ptr<MissionInfo>> curMissionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    bool registered_ = false;
};
