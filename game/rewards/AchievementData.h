#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/RefAchievement.h"

class AchievementInfo;

enum class AchievementState { Doing = 1, Skip = 2, Complete = 3 };

ENUM_NAMES(AchievementState, {AchievementState::Doing, "Doing"}, {AchievementState::Skip, "Skip"},
           {AchievementState::Complete, "Complete"});

// One achievement of one world: planes launched from any strip of the world or from one strip.
// The state is saved at every change; the count only on SaveData, so that a departure costs no
// store write.
class AchievementData {
  public:
    AchievementData(AchievementInfo& info, const RefAchievement& row, int world, int position);

    // Counts `value` planes of `type` launched from the strip with global line number
    // `productID`; posts AchievementCanComplete when the count reaches the target.
    void AddValue(AchievementType type, int productID, int value);
    // Doing with the count at the target.
    bool CanComplete() const;
    // The row's base count, times 1.5 outside world 1.
    int GetCondition() const;
    float GetProgress() const;
    // Collects: Complete (saved), and the world's profit follows. Nothing unless CanComplete.
    void Complete();
    // Count at the target and Complete, without the profit check (the caller does it once).
    void FinishAll();
    // Count 0 and Doing, saved.
    void Reset();
    void SaveData() const;

    int CurValue() const { return m_curValue; }
    AchievementState State() const { return m_state; }

    AchievementInfo& achInfo;
    const RefAchievement& refAchievement;
    const int worldIndex;
    const int listIndex;
    // The strip that counts (global line number), 0 for every strip of the world.
    const int productIndex;

  private:
    void SetState(AchievementState state);
    std::string Key(const char* name) const;

    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
};
