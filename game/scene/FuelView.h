#pragma once
#include "scene/DepotView.h"

// The oil depot: oil drums in "OilRoot".
class FuelView : public DepotView {
  public:
    FuelView() : DepotView("OilRoot", "oilDrum_") {}
};
