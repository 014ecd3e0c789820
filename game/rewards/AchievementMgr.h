#pragma once
#include <map>

#include "economy/AchievementProfit.h"
#include "shell/Singleton.h"

// Per-world production achievements. It holds the world profit that the lines read; no
// achievement is collected, so every world's profit is 0.
class AchievementMgr : public Singleton<AchievementMgr>, public AchievementProfit {
  public:
    void Init() { Provide(); }
    // The summed profit of the world's collected achievements; 0 for a world without any.
    float GetProfit(int worldID) const override;

  private:
    std::map<int, float> totalProfit;
};
