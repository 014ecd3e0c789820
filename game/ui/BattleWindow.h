#pragma once
#include <utility>

#include "scene/FlyRewardProxy.h"
#include "shell/SendType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/BottomPanelProxy.h"
#include "ui/CounterPanel.h"

class Args;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The deck window of normal play: the HUD's left panel and bottom bar, the flying reward, and
// the deck's own buttons: double income, spin wheel, the new-line button that takes the camera
// to the next line to buy, the boost multiplier, the plane-change tip and the guide's hand.
// The buttons of play show once the guide is over and the world earns money.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {
  public:
    // The fight button leads to the campaign map once more than one landing strip is unlocked.
    static constexpr bool kFightShown = true;

    // The camera may show and hide the plane-change tip.
    bool canEnableTip = false;

    // The plane-change tip is shown.
    bool CheckNextTipEnable() const;
    // The guide's hand is shown.
    bool CheckHand() const;
    // Shows or hides the whole window without closing it.
    void EnableWindow(bool enable);

    FlyRewardProxy* FlyReward() const { return flyReward; }
    CounterPanel counterPanel;
    BottomPanelProxy bottomPanel;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

  private:
    using Handler = void (BattleWindow::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    // The normal guide is over and the current world earns money.
    static bool ShowCondition();
    static bool FightCondition();
    void RefreshBtn(bool animate);
    void RefreshBoost();

    void UseAD(const Args& args);
    void SetGuide(const Args& args);
    void DisableHand(const Args& args);
    void TotalBoostMulChange(const Args& args);
    void EnableNewBtn(const Args& args);
    void EnableUIBtn(const Args& args);
    void SetCanEnableNextTip(const Args& args);
    void EnableNextTip(const Args& args);
    void EnableBtnBattle(const Args& args);
    void RefreshWorld(const Args& args);
    void StopWorld(const Args& args);
    void ResetFinishInit(const Args& args);

    void OnDouble();
    void OnSpin();
    void OnNew();
    void OnBattle();

    FlyRewardProxy* flyReward = nullptr;
    engine::ui::Button* btnDouble = nullptr;
    engine::Node* hand = nullptr;
    engine::Node* boostGO = nullptr;
    engine::ui::Text* txtBoost = nullptr;
    engine::ui::Button* btnSpin = nullptr;
    engine::ui::Button* btnNew = nullptr;
    engine::Node* nextTip = nullptr;
    engine::ui::Button* btnBattle = nullptr;
};
