/*
 * Picks the lowest-numbered unlocked, idle flyway, and refreshes every flyway, locked ones
 * included.
 */
#include "economy/RunwayInfo.h"

int RunwayInfo::GetEmptyFly() const {
    for (int i = 0; i < FLY_COUNT; ++i)
        if (infoList[i]->IsUnlocked() && !infoList[i]->inUse) return i;
    return -1;
}

void RunwayInfo::RefreshSpeedData() {
    for (const auto& fly : infoList)
        fly->RefreshData();
}
