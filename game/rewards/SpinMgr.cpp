/*
 * Loads the wheel's slots and draws one by weight. Init sums the weights, GetSpinIndex draws a
 * number from 1 to that sum, and GetSpinIndexAt walks the slots to find the one it falls on.
 */
#include "rewards/SpinMgr.h"

#include <string>

#include "economy/EconomyRandom.h"
#include "engine/core/Log.h"

void SpinMgr::Init() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, row] : RefSpin::cacheMap) {
        infoList.emplace_back(row);
        // A negative weight would take draws away from the rows before it.
        if (row.Probability < 0) {
            engine::Log::Error("SpinMgr: spin row " + std::to_string(index) +
                               " has a negative weight; it counts as 0");
            infoList.back().refSpin.Probability = 0;
        }
        // Adds the corrected weight of the copy, not the row's own, so the total matches what
        // GetSpinIndexAt sums up.
        totalProbability += infoList.back().refSpin.Probability;
    }
    if (totalProbability <= 0)
        engine::Log::Error("SpinMgr: the spin table's weights sum to 0; the wheel cannot spin");
}

int SpinMgr::GetSpinIndex() const {
    if (!CanSpin()) return NO_SPIN;
    return GetSpinIndexAt(EconomyRandom::Range(1, totalProbability + 1));
}

int SpinMgr::GetSpinIndexAt(int r) const {
    if (r < 1 || r > totalProbability) return NO_SPIN;
    int sum = 0;
    for (const SpinInfo& info : infoList) {
        sum += info.refSpin.Probability;
        // With weights 5, 0 and 10, r = 5 stops on the first slot and r = 6 on the third; a weight
        // of 0 is never drawn.
        if (sum >= r) return info.refSpin.Index;
    }
    return NO_SPIN;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList)
        if (info.refSpin.Index == index) return &info;
    return nullptr;
}
