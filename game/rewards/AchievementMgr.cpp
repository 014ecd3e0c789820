#include "rewards/AchievementMgr.h"

float AchievementMgr::GetProfit(int worldID) const {
    auto it = totalProfit.find(worldID);
    return it == totalProfit.end() ? 0.0f : it->second;
}
