#pragma once
#include <functional>

#include "economy/LineInfo.h"

// An escort ship: bought in turn, never levelled. An unlocked ship fills a money pot with some
// seconds of world income on a fixed cycle; the pot is emptied into gold by Collect and is lost
// when the world is left (it is not saved).
class ShipInfo : public LineInfo {
  public:
    ShipInfo(int world, int index, int lineCount, int tableKey);

    const char* keyTag() const override { return "Ship"; }
    void Update(float dt) override;
    void Unlock(bool isFree) override;

    void Collect();
    // The cycle length in minutes.
    float GetCountDuration() const { return countDuration / 60.0f; }
    void SetGun(bool enable) { isGun = enable; }
    void ChangeAnim();
    void Clear();
    void ResetAll();

    float gainTimer = 0;
    // One pay cycle in seconds: 180, 240, ... 540 for ships 0 to 6.
    const float countDuration;
    // Seconds of world income paid per cycle: 6, 8, ... 18.
    const float gainDuration;
    // The uncollected pot.
    double offsetGain = 0;
    float animChangeDuration = 10;
    float animChangeTimer = 0;
    // A turret ship; set by its view.
    bool isGun = false;

    // Set by the ship's view: seconds left and fill of the cycle (every step), the turret's idle
    // animation, after the unlock.
    std::function<void(float, float)> refreshGain;
    std::function<void(int)> changeAnim;
    std::function<void()> unlockAction;
};
