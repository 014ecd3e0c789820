#pragma once
#include "ui/BaseWindowWrapper.h"

class LineInfo;

// The prestige step of a landing strip, granted for a watched advertisement.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
  public:
    // The line to step; the opener has opened the window first.
    void SetData(LineInfo* floorInfo);

  private:
    LineInfo* floorInfo_ = nullptr;
};
