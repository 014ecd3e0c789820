#pragma once

namespace engine {
class Node;
}

// The burst of coins that answers a purchase on a window: every child image of `fx` flies out
// from the middle and fades, on unscaled time; `fx` is shown for it and hidden afterwards.
class CoinBurstUI {
  public:
    static constexpr float kSeconds = 0.55f;
    static constexpr float kDistance = 90.0f;

    static void Play(engine::Node* fx);
};
