#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class UpgradeLineInfo;

// One row of the upgrade line window, bound to one upgrade line: its icon, level, effect, stars
// and progress, and the button that buys its next level.
class UpgradeLineItemView {
  public:
    // Binds the row object and shows the line.
    UpgradeLineItemView(engine::Node* item, UpgradeLineInfo* line);
    UpgradeLineItemView(const UpgradeLineItemView&) = delete;
    UpgradeLineItemView& operator=(const UpgradeLineItemView&) = delete;

    void InitView();
    void Refresh();
    // The upgrade button: buys a level of an unlocked line below its last level when the gold
    // covers it; otherwise nothing happens.
    void TryUpgrade();
    // The effect as shown (FormatValue of the line's value).
    std::string GetValue() const;
    // Two decimals for a fractional value, else the short number form; a value within a float
    // step of a whole number is that whole number.
    static std::string FormatValue(double value);
    engine::Node* GetButtonPoint() const;
    // Unhooks the button and gives the row object back to the pool.
    void Recycle();

    engine::Node* itemGO = nullptr;
    UpgradeLineInfo* info = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtNum = nullptr;
    engine::ui::Text* txtLevel = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::ui::Image* imgUpgrade = nullptr;
    engine::ui::Image* shaUpgrade = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::ui::Image* imgHalf = nullptr;
    engine::ui::Button* btnReset = nullptr;
    engine::Node* max = nullptr;
    engine::ui::Image* imgPercent = nullptr;
    engine::Node* starRoot = nullptr;
    engine::Node* lockGO = nullptr;
    engine::ui::Image* imgRank = nullptr;
    engine::Node* moneyFX = nullptr;

  private:
    // A free level shows "Free" across the whole button, without the coin.
    void ShowFree(bool free);

    engine::Node* coinGO = nullptr;
    engine::ui::RectTransform* costRect = nullptr;
    engine::Vec2 costSize_{0.0f};
    engine::Vec2 costAt_{0.0f};
    // The shown rank and level, so that a refresh changes only what changed.
    int shownRank_ = -1;
    int shownLevel_ = -1;
    double shownCost_ = -1;
};
