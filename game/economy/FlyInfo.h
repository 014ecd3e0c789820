#pragma once
#include <functional>

#include "economy/GuideSteps.h"
#include "economy/LineInfo.h"

// A take-off flyway: a served plane waits on it through a launch countdown that gets shorter
// with the flyway's level. The third flyway prices like position 3.
class FlyInfo : public LineInfo {
  public:
    // The third flyway skips this price position and prices like the next one.
    static constexpr int SKIPPED_PRICE_INDEX = 2;
    // During the guide a flyway is bought only at this step.
    static constexpr int FLYWAY_GUIDE_STEP = GuideStep::BuyFlyway;
    // Countdown and launch animation while the speed boost runs.
    static constexpr float SPEED_BOOST_MUL = 2.0f;
    static constexpr float COUNT_MUL_PER_LEVEL = 0.1f;
    static constexpr float COUNT_SECONDS = 5;

    FlyInfo(int world, int index, int lineCount, int tableKey);

    const char* keyTag() const override { return "Fly"; }
    void Update(float dt) override;
    void RefreshData() override;
    void Unlock(bool isFree) override;

    // A plane occupies the flyway; freeing it lets a waiting plane in (CheckPlane).
    void SetUse(bool enable);
    void StartCount() { canCount = true; }
    float GetMul() const { return countMul; }
    // Seconds from the start of the countdown to take-off.
    double GetFlyTime() const { return static_cast<double>(countDuration) / countMul; }
    void Clear();
    void ResetAll();

    bool inUse = false;
    bool canCount = false;
    float countTimer = 0;
    float countDuration = COUNT_SECONDS;
    float countMul = 1;

    // Set by the flyway's view: countdown fraction, the countdown ended (the plane takes off),
    // speed of the launch animation.
    std::function<void(float)> refreshCount;
    std::function<void()> countFinish;
    std::function<void(float)> refreshAnim;
};
