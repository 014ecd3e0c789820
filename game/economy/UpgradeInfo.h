#pragma once
#include <string>

#include "refdata/RefUpgrade.h"

// One research of one world (common, bought with gold) or of all worlds (epic, world 0, bought
// with diamonds).
class UpgradeInfo {
  public:
    UpgradeInfo(const RefUpgrade& row, int worldIndex);
    UpgradeInfo(const UpgradeInfo&) = delete;
    UpgradeInfo& operator=(const UpgradeInfo&) = delete;

    bool IsMax() const { return m_Lv >= refUpgrade.Max; }
    float GetLvProgress() const;
    bool IsEpic() const { return worldIndex == 0; }
    // Epic research always; common research only in its own world.
    bool IsUnLock() const;
    double GetCost() const;
    bool CanUpgrade() const;
    // A free level may be offered for an advertisement.
    bool CanFreeUpgradeCount() const;
    // Profit x lv; lv 0 means the current level.
    float GetProfit(int lv = 0) const;
    std::string GetProfitStr(int lv) const;
    void Upgrade(bool isFree);
    void MaxAll();
    void Reset() { SetLv(0); }
    // Reloads the level from the store.
    void ResetAll() { InitData(); }

    int Lv() const { return m_Lv; }
    // Saves without telling anyone; Upgrade and MaxAll post ResearchRefresh.
    void SetLv(int level);

    const RefUpgrade refUpgrade;
    const int worldIndex;

  private:
    void InitData();

    std::string levelKey_;
    int m_Lv = 0;
};
