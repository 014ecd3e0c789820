#pragma once
#include <string>

#include "rewards/MissionData.h"
#include "shell/SendEnums.h"

// One of the three mission slots: a mission of the table, whose progress is the shared value of
// its kind, or one made up at random, with its own saved progress. An empty slot has target 0.
class MissionInfo {
  public:
    // Reads the slot from the store.
    explicit MissionInfo(int slot);

    bool CanComplete() const { return m_targetValue > 0 && m_curValue >= m_targetValue; }
    // Collects: the slot empties and the reward is paid once; the manager refills the slot and
    // posts MissionComplete. Nothing unless CanComplete.
    void CompleteMission();
    // The text key of the mission, a format for its figures.
    std::string GetDesc() const;

    // Puts a table mission in the slot; its progress is read from the shared value.
    void SetTableMission(MissionData& data);
    // Puts a mission of one of the random kinds in the slot, from 0.
    void SetRandomMission(MissionType type, double target, int reward);
    // A table mission reads its progress again; a random one adds `amount` (saved).
    void AddValue(double amount);
    // Empty, saved; the shared progress of a table mission back to 0 as well.
    void Reset();

    const int MissionIndex;
    MissionData* missionData = nullptr;
    int m_dataID = 0;
    double m_curValue = 0;
    double m_targetValue = 0;
    int m_reward = 0;
    MissionType m_type = MissionType::Null;

  private:
    void Empty();
    void SaveRandom() const;
    std::string Key(const char* name) const { return name + std::to_string(MissionIndex); }
};
