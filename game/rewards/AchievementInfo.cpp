/*
 * Builds one world's achievements from the table and keeps the sum of their collected profit.
 * Departures go to each entry, which decides for itself whether they count.
 */
#include "rewards/AchievementInfo.h"

#include "shell/Send.h"

AchievementInfo::AchievementInfo(int world) : worldID(world) {
    for (const auto& [index, row] : RefAchievement::cacheMap)
        dataList.push_back(std::make_unique<AchievementData>(*this, row, worldID,
                                                             static_cast<int>(dataList.size())));
    // Set directly and not through CheckProfit, so building a world posts no message.
    TotalProfit = SumProfit();
}

float AchievementInfo::SumProfit() const {
    float sum = 0;
    for (const auto& data : dataList)
        if (data->State() == AchievementState::Complete) sum += data->refAchievement.Profit;
    return sum;
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (const auto& data : dataList)
        data->AddValue(type, productID, value);
}

int AchievementInfo::GetCanCompleteCount() const {
    int count = 0;
    for (const auto& data : dataList)
        if (data->CanComplete()) ++count;
    return count;
}

void AchievementInfo::CheckProfit() {
    float sum = SumProfit();
    // Exact comparison works here: the same rows added in the same order give the same float.
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg(SendType::AchievementProfitChange);
}
