#pragma once
#include <utility>

#include "shell/SendType.h"
#include "ui/BaseWindowWrapper.h"

class Args;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The window over the campaign map: the current world's two pots (timed money and diamonds),
// their collection, and the way back to the deck.
class MapWindow : public BaseWindowWrapper<MapWindow> {
  public:
    static constexpr int COLLECT_COINS = 20;
    static constexpr int ADD_COINS = 5;

    // The bottom row's authored height.
    float defaultY = 0;

    void OnCollect();
    void OnBack();

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    using Handler = void (MapWindow::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    void PlaceBottom();
    void RefreshTotalGain(const Args& args);
    void RefreshTotalDiamond(const Args& args);
    void ShowCollectCoin(const Args& args);
    void ChangeBottomHeight(const Args& args);

    engine::ui::Text* txtMoney = nullptr;
    engine::ui::Text* txtDiamond = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Button* btnBack = nullptr;
    engine::Node* moneyIcon = nullptr;
    engine::Node* diamondIcon = nullptr;
    engine::Node* flyStart = nullptr;
    engine::Node* bottom = nullptr;
};
