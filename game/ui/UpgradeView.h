#pragma once

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class UpgradeInfo;

// One row of the research list, reused by the list for whichever research scrolls into it: the
// research's icon, name, bonus and level, and the buttons that buy its next level with gold or
// diamonds, or for a watched advertisement. The row object belongs to the window and goes with
// it, its buttons' listeners included.
class UpgradeView {
  public:
    // Binds the row object's controls and buttons.
    explicit UpgradeView(engine::Node* row);
    UpgradeView(const UpgradeView&) = delete;
    UpgradeView& operator=(const UpgradeView&) = delete;

    // Shows `research` in the row.
    void SetData(UpgradeInfo* research);
    void Refresh();
    // Buys a level when the research could be bought at the last redraw; otherwise says why not.
    void OnBuyClick();
    // A free level for a watched advertisement.
    void OnADClick();

    engine::Node* itemGO = nullptr;
    UpgradeInfo* info = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtName = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtLv = nullptr;
    engine::ui::Image* imgProgress = nullptr;
    engine::ui::Text* txtProfit = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Image* imgCurrency = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::Node* grayGO = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Text* txtAD = nullptr;
    engine::Node* finishGO = nullptr;
    engine::Node* lockGO = nullptr;
    engine::Node* moneyFX = nullptr;

  private:
    // CanUpgrade() at the last redraw.
    bool canUpgrade_ = false;
};
