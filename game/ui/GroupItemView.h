#pragma once
#include <memory>

class ShopItemInfo;
namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One row of the shop, bound to one item: its title, amount, price and buy button. A buy tap
// buys when the price can be paid, else says that the diamonds are short.
class GroupItemView {
  public:
    explicit GroupItemView(engine::Node& node);
    virtual ~GroupItemView() = default;

    void SetData(ShopItemInfo* info);
    // Redraws the bound item.
    virtual void Refresh();
    // Drops the binding and hides the row.
    void Clear();
    void Listen(bool listen);

    engine::Node* go = nullptr;
    ShopItemInfo* itemInfo = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtCount = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtMul = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Text* txtPrice = nullptr;

  protected:
    // After a purchase of this row.
    virtual void Bought() {}

  private:
    void OnBtnBuy();
};

// A boost row: "x" and the boost's factor beside its title.
class BoostView : public GroupItemView {
  public:
    using GroupItemView::GroupItemView;
    void Refresh() override;
};

// A time warp row: the gold it pays at the current income; bought, coins fly from the row.
class TimeWarpView : public GroupItemView {
  public:
    static constexpr int FLY_COINS = 20;
    using GroupItemView::GroupItemView;
    void Refresh() override;

  protected:
    void Bought() override;
};
