#pragma once
#include <string>

#include "economy/GuideSteps.h"
#include "refdata/RefUpgradeLine.h"

// One upgrade line of one world: the workers' number, speed and load, or the take-off speed of
// one flyway. Prices and values always follow the current world.
class UpgradeLineInfo {
  public:
    static constexpr int LAST_STEP_LEVEL = 15;
    static constexpr int STEP_MUL = 5;
    // Worker speed and capacity prices grow tenfold faster above this level.
    static constexpr int COST_STEP_LEVEL = 10;
    // The guide step that waits for the first hire.
    static constexpr int HIRE_GUIDE_STEP = GuideStep::HireWorker;
    static constexpr const char* LEVEL = "LEVEL";

    UpgradeLineInfo(int worldIndex, const RefUpgradeLine& row);
    UpgradeLineInfo(const UpgradeLineInfo&) = delete;
    UpgradeLineInfo& operator=(const UpgradeLineInfo&) = delete;

    // Price of the next level.
    double GetCost() const;
    // The line's current effect: workers, speed factor, items carried, or take-off seconds.
    double GetValue() const;
    // Buys one level; callers check CheckCanUpgrade first.
    void Upgrade();
    bool CheckCanUpgrade() const;
    bool CheckLevelMax() const { return m_level >= refUpgrade.MaxLv; }
    bool CheckUnlock() const;
    int GetStep() const;
    float GetStepPercent() const;
    int WorkerStep() const;
    int GetPrestigeLevel() const;
    bool CheckPrestigeMax() const { return GetPrestigeLevel() >= refUpgrade.LineNum; }
    void PrestigeUpgrade() { SetLevel(1); }
    // 0 for the Hire line (a new world has no workers), 1 for the others.
    int GetDefaultValue() const;
    void Reset() { SetLevel(GetDefaultValue()); }
    // "Upgrade_{world}_{row}_{key}".
    std::string GetKey(const char* key) const;

    int Level() const { return m_level; }
    void SetLevel(int level);
    bool IsWorker() const { return refUpgrade.UsingType == UsingType::Worker; }
    // The flyway a runway line levels (LineNum - 1).
    int FlywayIndex() const { return refUpgrade.LineNum - 1; }

    const int worldIndex;
    const double capacityCostMul = 2.5;
    const RefUpgradeLine refUpgrade;

  private:
    // 12 x 10^e x level with e = 2 up to COST_STEP_LEVEL and 3 above, in the current world.
    double SpeedCost() const;

    std::string levelKey_;
    int m_level;
};
