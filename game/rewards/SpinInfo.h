#pragma once
#include "refdata/RefSpin.h"

// One slot of the spin wheel: its row of the spin table.
class SpinInfo {
  public:
    explicit SpinInfo(const RefSpin& ref) : refSpin(ref) {}

    // Coin: Value seconds of the current world's income; Diamond: Value; Item: 1.
    double GetRewardValue() const;
    // Credits the reward: gold for Coin, diamonds for Diamond, nothing for Item.
    void GetReward() const;

    RefSpin refSpin;
};
