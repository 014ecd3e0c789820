/*
 * Wires the bar's controls, keeps its figures current and sends reward icons flying to a balance.
 * Currency messages only raise a flag, and Update moves the counters; income has no message here
 * and is polled. The close button serves whichever window name was last posted and hides when that
 * window is gone. The handlers for darkening are connected here, both to the EnableDark message
 * and to the animator's events, while Update also drives its timeout.
 */
#include "ui/TopDataWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPointer.h"
#include "shell/EventMgr.h"
#include "shell/LocalAssetMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/FxCoinProxy.h"
#include "ui/ListenMessages.h"
#include "ui/PopInOut.h"
#include "ui/SettingWindow.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

// A balance icon's answer to an arriving coin: 1 -> 1.15 -> 1.
constexpr float kIconPopScale = 1.15f;
constexpr float kIconPopSeconds = 0.08f;

// Restarts the pop from scale 1 on every call, so icons arriving in quick succession do not build
// on a half-finished scale. A full pop takes 0.08 s up and 0.08 s down.
void PopIcon(engine::ui::Image* icon) {
    if (!icon) return;
    engine::Node& node = icon->GetNode();
    engine::Tweens::KillAll(&node);
    node.SetLocalScale(1.0f);
    engine::Tweens::Scale(node, kIconPopScale, kIconPopSeconds)
        .SetUnscaled()
        .BindTo(node)
        .OnComplete([&node] {
            engine::Tweens::Scale(node, 1.0f, kIconPopSeconds).SetUnscaled().BindTo(node);
        });
}

}  // namespace

void TopDataWindow::InitCtrl() {
    topDataGO = GetNode().Find("TopData");
    txtCurrency = FindCtrl<engine::ui::Text>("TopData/Gold/txt");
    imgCoin = FindCtrl<engine::ui::Image>("TopData/Gold/icon");
    btnAddMoney = FindCtrl<engine::ui::Button>("TopData/Gold/btnAdd");
    txtIncome = FindCtrl<engine::ui::Text>("TopData/txtIncome");
    txtDiamond = FindCtrl<engine::ui::Text>("TopData/Diamond/txt");
    imgDiamond = FindCtrl<engine::ui::Image>("TopData/Diamond/icon");
    btnAddDiamond = FindCtrl<engine::ui::Button>("TopData/Diamond/btnAdd");
    btnSetting = FindCtrl<engine::ui::Button>("TopData/btnSetting");
    btnClose = FindCtrl<engine::ui::Button>("TopData/btnClose");
    flyRoot = GetNode().Find("FlyRoot");
    flyHelp = GetNode().Find("FlyHelp");
    // The mask, the overlay and the fly nodes are looked up beside "TopData", not below it, so
    // EnableTopData can hide the balances without touching them.
    maskGO = GetNode().Find("Mask");
    anim = FindCtrl<engine::Animator>("Dark");
    overlay = FindCtrl<engine::ui::CanvasGroup>("Dark");
    if (anim) {
        // The animation reports its two moments through this component, which sits on the
        // animator's own node. Without it neither DarkDown nor DarkUp would run, and darkenings
        // would post no work.
        eventMgr = anim->GetNode().GetOrAddComponent<EventMgr>();
        eventMgr->darkDownAction = [this] { DarkDown(); };
        eventMgr->darkUpAction = [this] { DarkUp(); };
    }
    gold_.SetText(txtCurrency);
    diamond_.SetText(txtDiamond);
}

// Resets what an earlier opening left behind. The counters take the current balances here, and the
// change flag is dropped because there is nothing left to catch up on.
void TopDataWindow::OnPreOpen() {
    closeWindowName.clear();
    if (btnClose) PopInOut::Set(&btnClose->GetNode(), false, false);
    gold_.Reset(CurrencyMgr::Instance().Gold());
    diamond_.Reset(CurrencyMgr::Instance().Diamond());
    currencyChanged_ = false;
    // -1 stands for "nothing shown yet", so an income of 0 also differs from it and gets written.
    shownIncome_ = -1;
    RefreshIncome();
}

// One table serves both InitMsg and ClearMsg, so a handler added here is registered and
// unregistered alike.
const std::pair<SendType, TopDataWindow::Handler> TopDataWindow::kHandlers[] = {
    {SendType::GoldChange, &TopDataWindow::RefreshCurrency},
    {SendType::DiamondChange, &TopDataWindow::RefreshCurrency},
    {SendType::ShowTopClose, &TopDataWindow::ShowTopClose},
    {SendType::ShowFlyCoin, &TopDataWindow::ShowFlyCoin},
    {SendType::EnableDark, &TopDataWindow::EnableDark},
    {SendType::EnableTopData, &TopDataWindow::EnableTopData},
};

void TopDataWindow::InitMsg() {
    Buttons(true);
    ListenMessages(this, true, kHandlers);
}

void TopDataWindow::ClearMsg() {
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

void TopDataWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnAddMoney, &TopDataWindow::OnAddMoney},
                   {btnAddDiamond, &TopDataWindow::OnAddDiamond},
                   {btnSetting, &TopDataWindow::OnSetting},
                   {btnClose, &TopDataWindow::OnBtnClose}});
}

// Does nothing while the window is empty, so callers need not check first.
void TopDataWindow::EnableWindow(bool enable) {
    if (IsEmpty()) return;
    ShowObject(enable);
}

// Tests the balances' rectangle and the settings button's separately, because a child's rectangle
// may reach beyond its parent's. A part that is missing, inactive or without screen bounds is
// passed over.
bool TopDataWindow::Covers(const engine::Vec4& bounds) const {
    for (const engine::Node* part : {topDataGO, btnSetting ? &btnSetting->GetNode() : nullptr}) {
        const auto* rect = part ? part->GetComponent<engine::ui::RectTransform>() : nullptr;
        engine::Vec4 bar(0.0f);
        if (!rect || !part->ActiveInHierarchy() ||
            !engine::ui::UIPointer::BoundsOnScreen(*rect, bar))
            continue;
        // Strict comparisons: rectangles that merely touch do not overlap. For a bar of (0, 1200,
        // 750, 1334), bounds of (100, 1150, 200, 1210) are covered, but with a top of 1200 they
        // are not.
        if (bounds.x < bar.z && bounds.z > bar.x && bounds.y < bar.w && bounds.w > bar.y)
            return true;
    }
    return false;
}

void TopDataWindow::RefreshCurrency(const Args&) {
    // The counters roll to the purse once per frame, however often it changed within it.
    currencyChanged_ = true;
}

void TopDataWindow::Update() {
    if (currencyChanged_) {
        currencyChanged_ = false;
        gold_.Show(CurrencyMgr::Instance().Gold());
        diamond_.Show(CurrencyMgr::Instance().Diamond());
    }
    RefreshIncome();
    CheckDarkTimeout();
    // The window the close button is for may close another way: a state switch, its own code.
    if (!closeWindowName.empty() && !WindowMgr::Instance().IsOpen(closeWindowName)) HideClose();
}

// Read every frame: the income changes after the gold it was paid with.
void TopDataWindow::RefreshIncome() {
    double income = WorldMgr::Instance().SecondIncome();
    // The exact comparison is enough: it only saves formatting and setting the same text again
    // each frame.
    if (income == shownIncome_) return;
    shownIncome_ = income;
    Util::SetTextFormat(txtIncome, "{0}/s", {ToolMgr::ACNum(income, false, 3)});
}

// Only one name is held, so a second request takes the button over from the first window.
void TopDataWindow::ShowTopClose(const Args& args) {
    closeWindowName = args.String(0);
    if (btnClose) PopInOut::Set(&btnClose->GetNode(), true);
}

void TopDataWindow::EnableTopData(const Args& args) {
    PopInOut::Set(topDataGO, args.Bool(0));
}

void TopDataWindow::OnAddMoney() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("ShopWindow");
}

void TopDataWindow::OnAddDiamond() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow("ShopWindow");
}

void TopDataWindow::OnSetting() {
    Util::PlayClick();
    WindowMgr::Instance().OpenWindow<SettingWindow>();
}

void TopDataWindow::OnBtnClose() {
    Util::PlayClick();
    if (closeWindowName.empty()) return;
    WindowMgr::Instance().CloseWindow(closeWindowName);
    // Comes after CloseWindow because it clears the name that call uses.
    HideClose();
}

void TopDataWindow::HideClose() {
    closeWindowName.clear();
    if (btnClose) PopInOut::Set(&btnClose->GetNode(), false);
}

// Arguments: the currency, the start point, the number of icons, and whether the start is an
// anchored position instead of a world one. In that case flyHelp is placed at the point and its
// resulting world position is read back.
void TopDataWindow::ShowFlyCoin(const Args& args) {
    auto currency = args.Enum<CurrencyType>(0);
    engine::Vec3 start = args.Vec3(1);
    int count = args.Int(2);
    if (args.Bool(3) && flyHelp) {
        if (auto* rect = flyHelp->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(engine::Vec2(start.x, start.y));
        start = flyHelp->Position();
    }
    bool diamond = currency == CurrencyType::Diamond;
    engine::ui::Image* icon = diamond ? imgDiamond : imgCoin;
    // Without a balance icon the target is the start point itself.
    engine::Vec3 target = icon ? icon->GetNode().Position() : start;
    auto sprite = LocalAssetMgr::Instance().Load_UISprite("UI", diamond ? "diamond_11" : "coin_02");
    engine::Node* parent = flyRoot ? flyRoot : &GetNode();
    for (int i = 0; i < count; ++i) {
        engine::Node* fly = ObjectPool::Instance().Get("Particle", "FxFly", parent);
        // If the pool gives no object the burst ends here; icons already sent keep flying.
        if (!fly) return;
        // Objects from the pool may have flown before, perhaps for the other currency, so the
        // sprite and the arrival callback are set again on each use before Spawn.
        auto* coin = fly->GetOrAddComponent<FxCoinProxy>();
        if (coin->imgCoin) coin->imgCoin->SetSprite(sprite);
        coin->onArrive = [this, currency] { CoinArrived(currency); };
        coin->Spawn(start, target, kFlyRadius, 1.0f);
    }
}

// Every arrival pops the icon, but the sound is limited. With arrivals at 0, 0.1, 0.2 and 0.3 s it
// plays at 0 and 0.3, as skipped arrivals do not move lastMoneySound_. A negative value means it
// has not played yet.
void TopDataWindow::CoinArrived(CurrencyType currency) {
    PopIcon(currency == CurrencyType::Diamond ? imgDiamond : imgCoin);
    double now = engine::Time::UnscaledTimeSinceStart();
    if (lastMoneySound_ >= 0 && now - lastMoneySound_ < kMoneySoundSeconds) return;
    lastMoneySound_ = now;
    SoundMgr::Instance().PlaySound("money");
}
