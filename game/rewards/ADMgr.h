#pragma once
#include "economy/ADBoosts.h"
#include "shell/Singleton.h"

// Rewarded advertisements and the two timed advertisement boosts. It holds the boost flags that
// the deck reads; both are off after every start, and only their setters change them.
class ADMgr : public Singleton<ADMgr>, public ADBoosts {
  public:
    void Init() { Provide(); }
    bool speedInUse() const override { return speedInUse_; }
    void SetSpeedInUse(bool inUse) { speedInUse_ = inUse; }
    bool doubleGainInUse() const override { return doubleGainInUse_; }
    void SetDoubleGainInUse(bool inUse) { doubleGainInUse_ = inUse; }

  private:
    bool speedInUse_ = false;
    bool doubleGainInUse_ = false;
};
