#pragma once
#include <array>

namespace engine {
class Node;
class ParticleSystem;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class LandStripInfo;

// The level panel of a landing strip: gain per departure, level, stars, prestige rank, the
// upgrade button with its price and the prestige button.
class LandingStripUI {
  public:
    static constexpr int STAR_COUNT = 5;

    void SetData(engine::Node* panel, LandStripInfo* strip);
    void Clear();
    void Refresh();
    void RefreshRank() { Refresh(); }
    // Level 25 and every prestige step of the strip taken.
    bool IsFinished() const;

  private:
    void OnUpgrade();
    void OnPrestige();

    LandStripInfo* info = nullptr;
    engine::ui::Text* txtGain = nullptr;
    engine::ui::Text* txtLevel = nullptr;
    std::array<engine::Node*, STAR_COUNT> stars{};
    engine::ui::Image* imgRank = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::ui::Image* imgUpgrade = nullptr;
    engine::ui::Image* shadow = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::ParticleSystem* moneyFX = nullptr;
    engine::Node* max = nullptr;
    engine::ui::Button* btnPrestige = nullptr;
    // What the texts show, so that they are rebuilt only on a change.
    double shownGain_ = -1;
    double shownCost_ = -1;
    int shownLevel_ = -1;
    int shownRank_ = -1;
};
