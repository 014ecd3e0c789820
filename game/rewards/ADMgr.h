#pragma once
#include "shell/Singleton.h"

// Rewarded advertisements and the two timed advertisement boosts. Partial: only the boost flags
// the deck reads exist so far; the boosts are started and timed by the advertisement feature.
// Both are off after every start.
class ADMgr : public Singleton<ADMgr> {
  public:
    void Init() {}
    // Planes launch and workers walk twice as fast.
    bool speedInUse() const { return speedInUse_; }
    void SetSpeedInUse(bool inUse) { speedInUse_ = inUse; }
    // Every departure pays double.
    bool doubleGainInUse() const { return doubleGainInUse_; }
    void SetDoubleGainInUse(bool inUse) { doubleGainInUse_ = inUse; }

  private:
    bool speedInUse_ = false;
    bool doubleGainInUse_ = false;
};
