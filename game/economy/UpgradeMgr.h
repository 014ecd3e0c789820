#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/UpgradeInfo.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// The research upgrades: epic research shared by every world, common research per world. Other
// parts ask for the summed bonus of a kind in the current world (GetProfit).
class UpgradeMgr : public Singleton<UpgradeMgr> {
  public:
    using InfoList = std::vector<std::unique_ptr<UpgradeInfo>>;
    // Owned by the campaign: set until play has started once under this research scheme.
    static constexpr const char* HAS_CHANGE_SAVE = "HAS_CHANGE_SAVE";

    void Init();
    void Clear();
    // Sum of Profit x level over the current world's common and every epic research of a kind.
    float GetProfit(ProfitType type) const;
    // The same for the lines of `world`: its own common research and every epic research.
    float GetProfit(ProfitType type, int world) const;
    // Epic: every epic research; Common: the current world's; anything else: none.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    int GetCanUpgradeCount() const;
    bool CheckWorldInitted(int world) const { return commonByWorld.count(world) != 0; }
    // The world reset: every research back to level 0.
    void Reset();
    // Every research reloads its level from the store.
    void ResetAll();
    const std::map<UpgradeType, InfoList>& UpgradeDic() const { return upgradeDic; }

  private:
    void InitDic();
    void InitCommon();
    void CatchUp();
    void IncreaseWorld(const Args& args);
    void ResetFinishInit(const Args& args);

    std::map<UpgradeType, InfoList> upgradeDic;
    // The common research of each world, for the per-world queries.
    std::map<int, std::vector<UpgradeInfo*>> commonByWorld;
};
