/*
 * Tracks one achievement from counting to collection. AddValue raises the count up to the target,
 * Complete then changes the state and has the owning AchievementInfo sum its profit again. State
 * changes reach the store at once, while the count stays in memory until SaveData, FinishAll or
 * Reset writes it.
 */
#include "rewards/AchievementData.h"

#include <algorithm>

#include "rewards/AchievementInfo.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

// Positions start at 0, so the third and fourth rows each watch one strip and the others watch
// all. World 2 gives 2 * 5 - 2 = 8 and 2 * 5 = 10.
int ProductIndex(int world, int position) {
    if (position == 2) return world * 5 - 2;
    if (position == 3) return world * 5;
    return 0;
}

}  // namespace

AchievementData::AchievementData(AchievementInfo& info, const RefAchievement& row, int world,
                                 int position)
    : achInfo(info),
      refAchievement(row),
      worldIndex(world),
      listIndex(position),
      productIndex(ProductIndex(world, position)) {
    m_state = LocalSave::GetEnum(Key("AchievementState_"), AchievementState::Doing);
    m_curValue =
        LocalSave::GetIntInRange(Key("AchievementCurValue_"), 0, 0, std::max(0, GetCondition()));
}

// World and row index together keep the keys apart, as in "AchievementState_2_5" for row 5 of
// world 2.
std::string AchievementData::Key(const char* name) const {
    return name + std::to_string(worldIndex) + "_" + std::to_string(refAchievement.Index);
}

int AchievementData::GetCondition() const {
    float factor = worldIndex == 1 ? 1.0f : 1.5f;
    // The fraction is cut off: a base of 25 gives 37 outside world 1.
    return static_cast<int>(static_cast<float>(refAchievement.Condition) * factor);
}

float AchievementData::GetProgress() const {
    int target = GetCondition();
    return target > 0 ? static_cast<float>(m_curValue) / static_cast<float>(target) : 0.0f;
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    if (type != refAchievement.AchievementType) return;
    if (productIndex != 0 && productIndex != productID) return;
    int target = GetCondition();
    // Leaving once the target is reached also means the message below is posted only on the step
    // that reaches it.
    if (m_state != AchievementState::Doing || m_curValue >= target || value <= 0) return;
    m_curValue = std::min(target, m_curValue + value);
    if (m_curValue >= target) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    // The state must change first, because CheckProfit sums only completed achievements.
    SetState(AchievementState::Complete);
    achInfo.CheckProfit();
}

void AchievementData::FinishAll() {
    m_curValue = GetCondition();
    SaveData();
    SetState(AchievementState::Complete);
}

void AchievementData::Reset() {
    m_curValue = 0;
    SaveData();
    SetState(AchievementState::Doing);
}

void AchievementData::SaveData() const {
    LocalSave::SetInt(Key("AchievementCurValue_"), m_curValue);
}

void AchievementData::SetState(AchievementState state) {
    m_state = state;
    LocalSave::SetEnum(Key("AchievementState_"), state);
}
