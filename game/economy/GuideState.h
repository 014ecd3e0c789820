#pragma once
#include "shell/Provided.h"

// The guide flags that the unlocks and upgrades read. GuideMgr provides them; without it no guide
// runs.
class GuideState : public Provided<GuideState> {
  public:
    virtual ~GuideState() = default;
    // The normal guide is running.
    virtual bool IsGuide() const { return false; }
    // Its step.
    virtual int GuideNum() const { return -1; }
};
