#pragma once
#include "economy/UnlockState.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class LineInfo;

// The scene side of one line (a landing strip, a flyway, an escort ship): its for-sale group
// with the unlock button and price, and its built group. Bound to one model line and one scene
// object; unbound (CheckNull) until its area makes its object.
class LineView {
  public:
    // The refusal shown when gold does not cover an unlock.
    static constexpr const char* NOT_ENOUGH_MONEY = "Not Enough Money";

    explicit LineView(const char* builtGroup) : builtGroup_(builtGroup) {}
    virtual ~LineView() = default;
    LineView(const LineView&) = delete;
    LineView& operator=(const LineView&) = delete;

    virtual void SetData(engine::Node* itemGO, LineInfo* info);
    virtual void Clear();
    virtual void Refresh();
    virtual void TryUnlock();

    bool CheckNull() const { return info == nullptr; }
    // The unlock button, a guide anchor.
    engine::Node* GetBtnPoint() const;
    engine::Node* ItemGO() const { return itemGO; }

  protected:
    engine::Node* itemGO = nullptr;
    LineInfo* info = nullptr;
    engine::Node* lockGO = nullptr;
    engine::Node* unlockGO = nullptr;
    engine::ui::Text* txtCost = nullptr;
    engine::ui::Button* btnUnlock = nullptr;
    engine::ui::Image* imgUnlock = nullptr;
    engine::ui::Image* shaUnlock = nullptr;
    engine::ui::Image* imgL = nullptr;

  private:
    void OnUnlockClick() { TryUnlock(); }
    // The built group grows in when the line has just been bought.
    void ShowBuilt();

    const char* builtGroup_;
    UnlockState shownState_ = UnlockState::Lock;
    double shownCost_ = -1;
};
