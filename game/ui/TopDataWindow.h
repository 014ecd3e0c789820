#pragma once
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "shell/SendEnums.h"
#include "shell/SendType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/RollingNumber.h"

class Args;
class EventMgr;
namespace engine {
class Animator;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The top bar: the gold and diamond balances with their "+" buttons to the shop, the settings
// button, a close button that a shop-like window can ask for, the icons that fly into a balance
// for every reward, and the darkening that covers every switch between the deck, the campaign
// map, a battle, another world and the world reset.
//
// A darkening: a requester posts EnableDark on; the mask blocks every tap and the overlay goes
// dark; at full dark (the overlay's "DarkDown" event) the window posts the work of its type; the
// part that rebuilt the scene posts EnableDark off; the overlay clears and, at its "DarkUp"
// event, isDarking ends. A darkening that nothing ends within kDarkTimeout seconds of full dark
// is ended by the window itself, with an error line, so that the game never stays black.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    static constexpr float kDarkSeconds = 0.5f;
    static constexpr float kMusicFadeSeconds = 0.5f;
    static constexpr float kDarkTimeout = 10.0f;
    // Units of the flying icons' burst (FxCoinProxy).
    static constexpr float kFlyRadius = 0.75f;
    // "money" sounds at most this often while icons arrive.
    static constexpr float kMoneySoundSeconds = 0.25f;

    // From an EnableDark on until the darkening has cleared: the camera ignores drags.
    bool isDarking() const { return darking_; }
    void SetDarking(bool darking) { darking_ = darking; }
    // Shows or hides the whole window without closing it.
    void EnableWindow(bool enable);
    // The type of the current or last darkening.
    DarkType Type() const { return type; }
    // Whether a rectangle on the screen (left, bottom, right, top in pixels) overlaps the bar
    // (its balances or its settings button) as last laid out; false while the bar is hidden.
    bool Covers(const engine::Vec4& bounds) const;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

  private:
    using Handler = void (TopDataWindow::*)(const Args&);
    static const std::pair<SendType, Handler> kHandlers[];

    void Buttons(bool listen);
    void RefreshCurrency(const Args& args);
    void RefreshIncome();
    void ShowTopClose(const Args& args);
    void HideClose();
    void ShowFlyCoin(const Args& args);
    void EnableDark(const Args& args);
    void EnableTopData(const Args& args);

    void OnAddMoney();
    void OnAddDiamond();
    void OnSetting();
    void OnBtnClose();

    void StartDark(DarkType darkType, int worldIndex);
    void EndDark(DarkType darkType);
    void DarkDown();
    void DarkUp();
    void FadeOverlay(float alpha);
    void CheckDarkTimeout();
    void CoinArrived(CurrencyType currency);

    engine::ui::Text* txtCurrency = nullptr;
    engine::ui::Text* txtDiamond = nullptr;
    engine::ui::Text* txtIncome = nullptr;
    engine::ui::Image* imgCoin = nullptr;
    engine::ui::Image* imgDiamond = nullptr;
    engine::ui::Button* btnAddMoney = nullptr;
    engine::ui::Button* btnAddDiamond = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnSetting = nullptr;
    std::string closeWindowName;
    engine::Node* flyHelp = nullptr;
    engine::Node* flyRoot = nullptr;
    engine::Animator* anim = nullptr;
    EventMgr* eventMgr = nullptr;
    engine::ui::CanvasGroup* overlay = nullptr;
    DarkType type = DarkType::ChangeWorld;
    int nextIndex = 1;
    engine::Node* topDataGO = nullptr;
    engine::Node* maskGO = nullptr;

    RollingNumber gold_;
    RollingNumber diamond_;
    double shownIncome_ = -1;
    // The purse changed since the counters last rolled to it.
    bool currencyChanged_ = false;
    bool darking_ = false;
    // From EnableDark on to EnableDark off: the mask blocks the taps.
    bool requested_ = false;
    // Between EnableDark on and its full dark: the work of `type` is still to be posted.
    bool waitingDarkDown_ = false;
    // Seconds of full dark that nothing has ended yet.
    float darkWaited_ = 0;
    double lastMoneySound_ = -1;
};
