#pragma once
#include "ui/BaseWindowWrapper.h"

// The top bar: balances, shop and settings buttons, and the darkening between scenes.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    // A darkening is under way: the camera ignores drags.
    bool isDarking() const { return darking_; }
    // A darkening has begun (true) or cleared (false).
    void SetDarking(bool darking) { darking_ = darking; }
    // Shows or hides the open window without closing it (while the player looks at the boat of
    // the plane change).
    void EnableWindow(bool enable) {
        if (!IsEmpty() && HasOpen()) GetNode().SetActive(enable);
    }

  private:
    bool darking_ = false;
};
