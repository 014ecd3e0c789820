#pragma once
#include "refdata/UpgradeLineTypes.h"
#include "shell/Args.h"
#include "ui/BaseWindowWrapper.h"

// The bottom sheet of the worker or runway upgrade lines.
class UpgradeLineWindow : public BaseWindowWrapper<UpgradeLineWindow> {
  public:
    // [0] UsingType: the panel to show; heard while the window is open.
    void SetUpgrade(const Args& objs);
    UsingType CurType() const { return curType; }

  protected:
    void InitMsg() override;
    void ClearMsg() override;

  private:
    UsingType curType = UsingType::Runway;
};
