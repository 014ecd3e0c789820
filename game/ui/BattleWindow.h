#pragma once
#include "ui/BaseWindowWrapper.h"

// The deck window of normal play.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {
  public:
    // The camera may show and hide the plane-change tip.
    bool canEnableTip = false;

    // The plane-change tip is shown.
    bool CheckNextTipEnable() const { return false; }
    // The tutorial hand is shown.
    bool CheckHand() const { return false; }
    // Shows or hides the open window without closing it (while the player looks at the boat of
    // the plane change).
    void EnableWindow(bool enable) {
        if (!IsEmpty() && HasOpen()) GetNode().SetActive(enable);
    }
};
