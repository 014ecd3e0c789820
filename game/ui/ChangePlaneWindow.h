#pragma once
#include "ui/BaseWindowWrapper.h"

// Offers the plane a supply boat brought for one landing strip, or its sale.
class ChangePlaneWindow : public BaseWindowWrapper<ChangePlaneWindow> {
  public:
    // Closes the windows of group 0 and opens this one for the plane of `rankNum` (1 to 4) and
    // model index `planeIndex`.
    void SetChangePlane(int rankNum, int planeIndex);

  private:
    int rankNum_ = 0;
    int planeIndex_ = 0;
};
