#pragma once
#include <functional>
#include <vector>

#include "economy/LandStripInfo.h"
#include "economy/LineGroup.h"

// The landing area of a world: its five landing strips, their unlock chain and the battle
// strength the campaign derives from them.
class LandInfo : public LineGroup<LandStripInfo> {
  public:
    static constexpr int LAND_COUNT = 5;
    // A campaign round: one rank per level of a strip.
    static constexpr int ROUND_RANKS = LineInfo::MAX_LEVEL;

    LandInfo(int world, int tableKey) : LineGroup(world, tableKey, LAND_COUNT) {}

    double GetGain(int i) const;
    void DecreaseCount(int i);
    // The strip's gain, the attack of its planes in battle.
    double GetPlaneAtk(int i) const { return GetGain(i); }

    double GetSecondIncome() const;
    int GetUnlockLandCount() const { return GetUnlockCount(); }
    bool CheckCanUnlock() const;
    int GetCanUpgradeCount() const;
    double GetFirstUnlockCost() const { return infoList[0]->GetUnlockCost(); }
    // One unlocked strip that still has a normal plane to change, chosen at random; nullptr when
    // there is none.
    LandStripInfo* GetCanChangePlane() const;
    void UnlockLandStrip(int index) { OfferNext(index, createNewLine); }
    void RefreshProfit();

    // Battle strength.
    double GetPlayerDamage() const;
    double GetPlayerHP() const { return 10 * GetPlayerDamage(); }
    std::vector<std::vector<int>> GetPlayerNumList() const;
    double GetGainByRank(int rank) const;
    std::vector<std::vector<int>> GetEnemyPlaneList(int rank) const;

    // Set by the landing-area view: build the view of a newly offered strip.
    std::function<void()> createNewLine;
};
