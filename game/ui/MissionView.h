#pragma once
#include <functional>

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class MissionInfo;

// One row of the mission window over one mission slot: what to do, how far it is, the diamonds
// it pays and the collect button, grey until the target is reached. The row object belongs to
// the window, its button's listener included.
class MissionView {
  public:
    MissionView(engine::Node* row, std::function<void(MissionView&)> onCollect);
    MissionView(const MissionView&) = delete;
    MissionView& operator=(const MissionView&) = delete;

    void SetData(MissionInfo* info);
    void Refresh();

    engine::Node* go = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtProgress = nullptr;
    engine::ui::Image* imgFill = nullptr;
    engine::ui::Text* txtReward = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::Node* grayGO = nullptr;
    MissionInfo* info = nullptr;

  private:
    void OnCollect();
    std::function<void(MissionView&)> onCollect_;
};
