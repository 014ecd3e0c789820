#pragma once

namespace engine {
class Node;
}

enum class UIMaskState { None = 0, Use = 1 };

// One pooled dimming mask. While in use it lies directly behind its window, fading in.
class MaskItemView {
  public:
    explicit MaskItemView(engine::Node& itemGO) : ItemGO(&itemGO) {}

    engine::Node* ItemGO;
    UIMaskState State = UIMaskState::None;

    // Moves the mask into the window's layer, just behind the window, and shows it.
    void SetData(engine::Node& winTR);
    // Hides the mask and frees it for the next window.
    void ClearData();

    static constexpr float kFadeInSeconds = 0.15f;
};
