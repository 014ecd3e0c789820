#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Clips everything below its node to its rectangle (scroll view viewports). Screen canvases
// only; taps outside the rectangle do not reach the clipped graphics either.
class RectMask : public Component {
  public:
    static constexpr ComponentKind kKind{"RectMask"};
    using Family = RectMask;
    RectMask() : Component(kKind) {}
};

}  // namespace engine::ui
