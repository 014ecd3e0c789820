#pragma once
#include "shell/Provided.h"

// The rows of the upgrade line window, which the world registry drops when the world stops or
// the current world changes, so that no row outlives its world's lines. The window provides it
// once it exists; before that there are no rows to drop.
class UpgradeLineLists : public Provided<UpgradeLineLists> {
  public:
    virtual ~UpgradeLineLists() = default;
    virtual void ClearAll() {}
};
