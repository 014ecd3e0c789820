#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {

// Lets the world input ask the interface whether a screen point is on an interface element, so
// that taps reach the interface first and the deck only when nothing of the interface is hit.
class UIEventSystem {
  public:
    using HitTester = std::function<bool(const Vec2& screenPixels)>;
    static void SetHitTester(HitTester tester) { tester_ = std::move(tester); }
    static bool HitsUI(const Vec2& screenPixels) { return tester_ && tester_(screenPixels); }
    // True when a touch (or the pressed mouse) is over an interface element.
    static bool IsPointerOverUI();

  private:
    static inline HitTester tester_;
};

}  // namespace engine
