#pragma once
#include "scene/DepotView.h"

// The missile depot: missiles in "MissleRoot".
class MissileView : public DepotView {
  public:
    MissileView() : DepotView("MissleRoot", "missile_") {}
};
