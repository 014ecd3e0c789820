#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/AchievementProfit.h"
#include "rewards/AchievementInfo.h"
#include "shell/Singleton.h"

class Args;

// Per-world production achievements: departures count in the current world's, and the profit of
// the collected ones raises the income of that world's lines only.
class AchievementMgr : public Singleton<AchievementMgr>, public AchievementProfit {
  public:
    // The last world above the current one that the window lists.
    static constexpr int MAX_LIST_WORLD = 102;

    // Builds every world's achievements, listens to departures and saves, then gives the worlds
    // an old save has left behind their achievements (while the campaign's flag says so).
    void Init();
    void Clear();
    // Achievements of the current world ready to collect.
    int GetCanCompleteCount() const;
    // The summed profit of the world's collected achievements; 0 for a world without any.
    float GetProfit(int worldID) const override;
    // What the window lists: the current world's achievements and those of the worlds above it.
    std::vector<AchievementData*> GetDataList() const;
    AchievementInfo* GetInfo(int worldID) const;
    // The world reset: every count and state back to the start, and no world left.
    void Reset();

  private:
    void InitDic();
    void FinishOldWorlds();
    void Messages(bool listen);
    void SaveData(const Args& args);
    void AddAchievement(const Args& args);
    void RebuildDic(const Args& args);

    std::map<int, std::unique_ptr<AchievementInfo>> infoDic;
    bool registered_ = false;
};
