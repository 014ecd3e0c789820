#pragma once
#include "shell/Provided.h"

// Which advertisement boosts run, as the lines read them. ADMgr provides it; without it no boost
// runs.
class ADBoosts : public Provided<ADBoosts> {
  public:
    virtual ~ADBoosts() = default;
    // Planes launch and workers walk twice as fast.
    virtual bool speedInUse() const { return false; }
    // Every departure pays double.
    virtual bool doubleGainInUse() const { return false; }
};
