#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// Shows and hides a piece of the interface with a short pop, so that nothing appears or
// disappears in one frame: shown, it grows from 60 % to its own scale; hidden, it shrinks away
// and only then goes inactive. The last request wins, also while a pop is under way.
class PopInOut : public engine::Component {
  public:
    static constexpr float kSeconds = 0.15f;
    // A family of its own: the deck's plates look their pop up on every refresh.
    static constexpr engine::ComponentKind kKind{"PopInOut"};
    using Family = PopInOut;

    PopInOut() : Component(kKind) {}

    // `animate` false sets the state at once (a window filling itself before it shows).
    static void Set(engine::Node* node, bool shown, bool animate = true);
    // Shown or on its way in; false while it shrinks away, and for no node.
    static bool IsShown(const engine::Node* node);

  protected:
    void OnCreate() override;

  private:
    void Apply(bool shown, bool animate);

    engine::Vec3 baseScale_{1.0f};
    bool shown_ = false;
};
