#pragma once
#include "shell/Provided.h"

// Whether a release still counts as a tap for the deck's tap areas: the pointer never went more
// than 10 pixels from where it was pressed. The pointer routing (PlayerMgr) provides it; without
// it every release counts.
class PlayerTap : public Provided<PlayerTap> {
  public:
    virtual ~PlayerTap() = default;
    virtual bool canOpenUpgradeWindow() const { return true; }
};
