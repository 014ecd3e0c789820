#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/UpgradeLineInfo.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// The upgrade lines of every world, one per row of the upgrade line table; every query works on
// the current world's list.
class UpgradeLineMgr : public Singleton<UpgradeLineMgr> {
  public:
    using LineList = std::vector<std::unique_ptr<UpgradeLineInfo>>;

    void Init();
    void Clear();
    // The current world's lines of that using type, in table order.
    std::vector<UpgradeLineInfo*> GetListByUsingType(UsingType type) const;
    // The value of the first current-world line of both types; 0 without one.
    double GetValue(UsingType usingType, UpgradeLineType upgradeType) const;
    bool CheckCanUpgrade(UsingType usingType) const;
    // The world reset: every line back to its default, then the lists are dropped until
    // ResetFinishInit builds them again.
    void ResetAll();
    const std::map<int, LineList>& InfoDic() const { return infoDic; }

  private:
    void InitDic();
    const LineList* CurrentList() const;
    void IncreaseWorld(const Args& args);
    void ResetFinishInit(const Args& args);

    std::map<int, LineList> infoDic;
};
