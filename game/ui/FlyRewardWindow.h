#pragma once
#include "rewards/FlyRewardType.h"
#include "ui/BaseWindowWrapper.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The claim of a flying reward or of the deck's double-income button, for a watched
// advertisement: free cash, the speed boost or the income boost. Closing it gives nothing.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
  public:
    static constexpr int FLY_COINS = 20;

    void OpenWindow(FlyRewardType type, double reward);
    FlyRewardType CurRewardType() const { return curRewardType; }
    double Reward() const { return reward; }

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);
    void OnBtnReward();
    void OnBtnClose();
    void Grant();

    struct Offer {
        engine::Node* panel = nullptr;
        engine::ui::Button* button = nullptr;
    };
    Offer offers[3];
    engine::Node* bg = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtDesc = nullptr;
    engine::ui::Text* txtReward = nullptr;
    double reward = 0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    // Each opening is its own offer: an advertisement that ends after it closed pays nothing.
    int offer_ = 0;
};
