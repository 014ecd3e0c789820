/*
 * Binds a row's controls to a shop item and handles its purchase. The constructor finds the
 * controls once; SetData and Clear then change the item, while Listen separately connects the buy
 * button. Refresh and Bought are virtual: the base draws what all rows share and runs the
 * purchase, and the derived rows add their amount, icon and reward effect. Rows hold plain
 * pointers into the node, so they must not outlive it.
 */
#include "ui/GroupItemView.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/BoostMgr.h"
#include "rewards/ShopItemInfo.h"
#include "ui/CoinFlight.h"
#include "ui/MsgTipWindow.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

// A missing control is logged and returned as null, so code that uses one has to allow for null.
template <typename T>
T* Control(engine::Node& row, const char* path) {
    engine::Node* child = row.Find(path);
    T* control = child ? child->GetComponent<T>() : nullptr;
    if (!control) engine::Log::Warning("Shop row has no control at " + std::string(path));
    return control;
}

constexpr const char* kCanBuyColor = "#3FB950";
constexpr const char* kCannotBuyColor = "#9AA3AE";
constexpr float kPopSeconds = 0.1f;

}  // namespace

GroupItemView::GroupItemView(engine::Node& node) : go(&node) {
    txtTitle = Control<engine::ui::Text>(node, "BG/txtTitle");
    txtCount = Control<engine::ui::Text>(node, "BG/txtCount");
    imgIcon = Control<engine::ui::Image>(node, "BG/bg/icon (1)");
    txtMul = Control<engine::ui::Text>(node, "BG/bg/txtMul");
    btnBuy = Control<engine::ui::Button>(node, "BG/btnBuy");
    txtPrice = Control<engine::ui::Text>(node, "BG/btnBuy/txtCount");
}

void GroupItemView::Listen(bool listen) {
    if (!btnBuy) return;
    if (listen)
        btnBuy->onClick.AddListener(this, &GroupItemView::OnBtnBuy);
    else
        btnBuy->onClick.RemoveListener(this, &GroupItemView::OnBtnBuy);
}

void GroupItemView::SetData(ShopItemInfo* info) {
    itemInfo = info;
    go->SetActive(true);
    Refresh();
}

// With the item gone, a late Refresh or tap finds null and does nothing more with the row.
void GroupItemView::Clear() {
    itemInfo = nullptr;
    go->SetActive(false);
}

void GroupItemView::Refresh() {
    if (!itemInfo) return;
    Util::SetText(txtTitle, itemInfo->refShop.Desc);
    Util::SetPlainText(txtPrice, std::to_string(itemInfo->refShop.Param));
    // The colour is settled at the moment of the call, so a change in what the player can pay
    // shows only after another Refresh.
    if (auto* image = btnBuy ? btnBuy->GetNode().GetComponent<engine::ui::Image>() : nullptr)
        image->color = ToolMgr::HexToColor(itemInfo->CanUnLock() ? kCanBuyColor : kCannotBuyColor);
}

void GroupItemView::OnBtnBuy() {
    Util::PlayClick();
    if (!itemInfo) return;
    if (!itemInfo->CanUnLock()) {
        // Other kinds of price are refused without a message.
        if (itemInfo->refShop.UnLockType == UnLockType::Diamond)
            MsgTipWindow::Instance().SetTip(DescType::NotEnoughDiamond);
        return;
    }
    // UnLock has the final say: if it fails, there is no sound, no pop and no Bought.
    if (!itemInfo->UnLock()) return;
    SoundMgr::Instance().PlaySound("upgrade");
    if (btnBuy) {
        engine::Node& button = btnBuy->GetNode();
        // A quick second tap could catch the button at, say, 1.15; stopping the tween and
        // resetting the scale makes each pop start from 1.
        engine::Tweens::KillAll(&button);
        button.SetLocalScale(engine::Vec3(1.0f));
        engine::Tweens::Scale(button, 1.2f, kPopSeconds)
            .SetUnscaled()
            .BindTo(button)
            .OnComplete([&button] {
                // The second half of the pop, back to normal size, 0.2 seconds after the tap in
                // all. The capture refers to the node itself, not to a local that has gone.
                engine::Tweens::Scale(button, 1.0f, kPopSeconds).SetUnscaled().BindTo(button);
            });
    }
    Bought();
}

// The base part runs first and returns early without an item, hence the second test here before
// the item is used.
void BoostView::Refresh() {
    GroupItemView::Refresh();
    if (!itemInfo) return;
    BoostInfo* boost = BoostMgr::Instance().GetInfo(itemInfo->refShop.Value);
    // An unknown boost is logged, and the row is still drawn with an empty factor.
    if (!boost) engine::Log::Error("BoostInfo is null!");
    Util::SetPlainText(txtMul,
                       boost ? "x" + engine::culture::FormatGeneral(boost->refBoost.Multiple) : "");
    if (imgIcon) imgIcon->SetSprite("UI/bonus_double");
    if (txtCount) txtCount->GetNode().SetActive(false);
}

void TimeWarpView::Refresh() {
    GroupItemView::Refresh();
    if (!itemInfo) return;
    Util::SetPlainText(txtCount, ToolMgr::ACNum(itemInfo->GetTimeWarpReward(), false, 3));
    // A time warp has no factor, so whatever text the row had there is cleared.
    Util::SetPlainText(txtMul, "");
    if (imgIcon) imgIcon->SetSprite("UI/gold_pile");
}

// Shows the gain only: the coins fly from the centre of the row, and no balance is changed here.
void TimeWarpView::Bought() {
    PostGoldFlight(*go, FLY_COINS);
    SoundMgr::Instance().PlaySound("money");
}
