#pragma once
#include <cstdint>

#include "ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The income of the time away, offered when the player comes back: taken as it is, doubled for
// a watched advertisement or tripled for diamonds. The offer is fixed when it opens; closing the
// window in any way collects it exactly once. A second long absence while it is still open adds
// its income to the offer.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
  public:
    static constexpr int diamondCost = 50;
    static constexpr int FLY_COINS = 20;

    // The offer of `_offlineTime` counted seconds away at the current income; nothing when that
    // is worth nothing.
    void OpenWindow(std::int64_t _offlineTime);
    // Credits the offer times `mul`, once.
    void Collect(int mul);
    double Reward() const { return reward; }
    // An offer waits to be collected.
    bool HasOffer() const { return hasOffer_; }

  protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

  private:
    void Buttons(bool listen);
    void OnBtnClose();
    void OnBtnAD();
    void OnBtnDiamond();
    void RefreshReward();

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Button* btnDiamond = nullptr;
    engine::ui::Text* txtCount = nullptr;
    engine::ui::Text* txtCost = nullptr;
    double reward = 0;
    bool hasOffer_ = false;
    // Each new offer has its own number, so a late advertisement cannot pay a later offer.
    int offer_ = 0;
};
