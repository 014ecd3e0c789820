#pragma once
#include "shell/Provided.h"

// The boost multiplier of every departure's pay, as the deck reads it. BoostMgr provides it;
// without it nothing multiplies.
class BoostMul : public Provided<BoostMul> {
  public:
    virtual ~BoostMul() = default;
    virtual double GetTotalMul() const { return 1; }
};
