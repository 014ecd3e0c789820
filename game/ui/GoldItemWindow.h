#pragma once
#include "ui/TipWindow.h"

// The treasure chest's window: sold for 10 to 29 seconds of income. Closing it keeps nothing
// and gives the chest back to its group.
class GoldItemWindow : public TipWindow<GoldItemWindow> {
  public:
    static constexpr int FLY_COINS = 10;
    static constexpr const char* TITLE = "TREASURE CHEST!";
    static constexpr const char* DESC =
        "Great, we got a treasure chest. You can get a lot of money by selling it!";
    static constexpr const char* ICON = "Upgrade_Treasure";

    void OpenWindow(TipGiftInfo* info, int _factoryID);
    double Reward() const { return reward; }

  protected:
    void InitCtrl() override;
    void OnBtnOK() override;

  private:
    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtReward = nullptr;
};
