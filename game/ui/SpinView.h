#pragma once

class SpinInfo;
namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One slot of the wheel: turned to its angle, with the icon and the amount of its reward.
class SpinView {
  public:
    explicit SpinView(engine::Node& item);

    // Shows `info` at `angle` degrees about the wheel's centre; the amount follows the income of
    // the moment.
    void SetData(const SpinInfo& info, float angle);
    void Clear();

    engine::Node* ItemGO = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtCount = nullptr;
    const SpinInfo* spinInfo = nullptr;
    float angle = 0;
};
