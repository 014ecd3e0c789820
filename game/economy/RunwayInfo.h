#pragma once
#include <functional>

#include "economy/FlyInfo.h"
#include "economy/LineGroup.h"

// The take-off area of a world: its three flyways, their unlock chain, and which flyway a served
// plane gets.
class RunwayInfo : public LineGroup<FlyInfo> {
  public:
    static constexpr int FLY_COUNT = 3;

    RunwayInfo(int world, int tableKey) : LineGroup(world, tableKey, FLY_COUNT) {}

    // The first unlocked flyway not in use, or -1.
    int GetEmptyFly() const;
    bool CheckCanFly() const { return GetEmptyFly() >= 0; }
    double GetFlyTime(int i) const { return Ask(i, &FlyInfo::GetFlyTime, 0.0); }
    void UnlockFlyway(int index) { OfferNext(index, createNewLine); }
    // Every flyway re-reads its level and the speed boost.
    void RefreshSpeedData();

    // Set by the take-off view: build the view of a newly offered flyway.
    std::function<void()> createNewLine;
};
