#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/SpinView.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The lucky wheel. A spin costs one rewarded advertisement of the daily-limited kind Spin; once
// it was watched the slot is drawn by weight and its reward credited at once (and saved), so
// nothing is lost however the game ends; then the wheel turns three full turns and more and stops
// with the drawn slot at the pointer, and the reward flies to its balance. While the wheel turns
// neither the spin nor the close button acts.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
  public:
    static constexpr float SPIN_SECONDS = 3;
    static constexpr float EXTRA_DEGREES = 1080;
    static constexpr int FLY_COINS = 20;
    static constexpr const char* NO_PRIZES_TIP = "The lucky wheel has no prizes right now!";

    bool IsSpinning() const { return spinTween.IsActive(); }
    // The table Index of the last spin's slot; SpinMgr::NO_SPIN before the first.
    int LastIndex() const { return lastIndex_; }
    const std::vector<std::unique_ptr<SpinView>>& ViewList() const { return viewList; }
    engine::Node* SpinParent() const { return spinParent; }
    // The node's turn about its own z axis, in degrees (-180 to 180).
    static float LocalZAngle(const engine::Node& node);
    // Closes only while the wheel stands still.
    void CloseWindow() override;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

  private:
    void Buttons(bool listen);
    void OnBtnSpin();
    void OnBtnClose();
    // The advertisement was watched: draw, credit, turn.
    void StartSpin();
    void SpinEnd(int index);

    engine::Tween spinTween;
    engine::Tween fillTW;
    engine::ui::Button* btnSpin = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::Node* spinParent = nullptr;
    engine::ui::Text* txtPlus = nullptr;
    engine::Node* bgTrans = nullptr;
    std::vector<std::unique_ptr<SpinView>> viewList;
    int lastIndex_ = -1;
};
