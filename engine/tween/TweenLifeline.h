#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// Put on every node a tween is bound to: when the node is destroyed its tweens die before the
// node's memory goes.
class TweenLifeline : public Component {
  public:
    // Looked up on every tween bound to a node: a kind spares the cast over its components.
    static constexpr ComponentKind kKind{"TweenLifeline"};
    using Family = TweenLifeline;

    TweenLifeline() : Component(kKind) {}

  protected:
    void OnDestroy() override { Tweens::NodeDestroyed(&GetNode()); }
};

}  // namespace engine
