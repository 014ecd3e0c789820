#pragma once
#include "engine/tween/Tween.h"
#include "ui/TipWindow.h"

// A cash gift's window: the gift as it is, or ten times as much for a watched advertisement.
// Its plain collect button shows only two seconds after the window opened. Closing it pays
// nothing.
class TipGiftWindow : public TipWindow<TipGiftWindow> {
  public:
    static constexpr float adMul = 10;
    static constexpr float OK_DELAY_SECONDS = 2;
    static constexpr int FLY_COINS = 10;

    void OpenWindow(TipInfo* info);
    double Reward() const { return reward; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void Buttons(bool listen) override;
    void OnBtnOK() override;

  private:
    void OnBtnAD();
    void Collect(double factor);

    TipGiftInfo* tipGiftInfo = nullptr;
    double reward = 0;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtReward = nullptr;
    engine::ui::Text* txtADMul = nullptr;
    engine::ui::Text* txtADCount = nullptr;
    engine::Tween okDelay_;
    // Each opening is its own offer: an advertisement that ends after it closed pays nothing.
    int offer_ = 0;
};
