#pragma once
#include <memory>
#include <vector>

#include "rewards/AchievementData.h"

// The achievements of one world, one per row of the achievement table, and the profit its
// collected ones add to the world's lines.
class AchievementInfo {
  public:
    // Reads every achievement of `world` from the store.
    explicit AchievementInfo(int world);

    // Counts a departure in every achievement it belongs to.
    void AddAchievement(AchievementType type, int productID, int value);
    int GetCanCompleteCount() const;
    // Sums the collected profit; a new sum is kept and posted (AchievementProfitChange).
    void CheckProfit();

    const int worldID;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0;

  private:
    float SumProfit() const;
};
