#pragma once
#include <map>

#include "shell/Singleton.h"

// Per-world production achievements. Partial: only the world profit the lines read exists so far;
// no achievement is collected until the achievement feature fills it.
class AchievementMgr : public Singleton<AchievementMgr> {
  public:
    void Init() {}
    // The summed profit of the world's collected achievements; 0 for a world without any.
    float GetProfit(int worldID) const;

  private:
    std::map<int, float> totalProfit;
};
