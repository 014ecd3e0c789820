#pragma once
#include "shell/Provided.h"

// What the landing strips ask of the achievements. AchievementMgr provides it; without it no
// achievement is collected.
class AchievementProfit : public Provided<AchievementProfit> {
  public:
    virtual ~AchievementProfit() = default;
    // The summed profit of the world's collected achievements.
    virtual float GetProfit(int /*worldID*/) const { return 0.0f; }
};
