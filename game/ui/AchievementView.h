#pragma once
#include <functional>

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AchievementData;

// One row of the achievement list, reused by the list for whichever achievement scrolls into
// it: the reward, the description with its world and target, the progress, and the collect
// button. The row object belongs to the window, its button's listener included.
class AchievementView {
  public:
    // Binds the row's controls; `onCollect` hears every achievement collected here.
    AchievementView(engine::Node* row, std::function<void(AchievementData&)> onCollect);
    AchievementView(const AchievementView&) = delete;
    AchievementView& operator=(const AchievementView&) = delete;

    void SetData(AchievementData* data);
    void Refresh();

    engine::Node* go = nullptr;
    engine::ui::Text* txtReward = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtProgress = nullptr;
    engine::ui::Image* imgFill = nullptr;
    engine::Node* imgComplete = nullptr;
    engine::ui::Button* btnGet = nullptr;
    engine::Node* unActive = nullptr;
    AchievementData* data = nullptr;

  private:
    void OnGet();

    // The achievement whose texts the row shows.
    const AchievementData* shown_ = nullptr;
    std::function<void(AchievementData&)> onCollect_;
};
