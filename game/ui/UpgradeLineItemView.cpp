/*
 * Shows one upgrade line in a row of controls and passes taps on its button to the line's data.
 * The constructor finds the controls and fills the row; Refresh then brings it up to date, and
 * remembers the rank, level and cost last shown to avoid rewriting them. Recycle undoes the
 * listener and animations before the row goes back to the object pool, after which the view no
 * longer has a line or a row.
 */
#include "ui/UpgradeLineItemView.h"

#include <algorithm>
#include <cmath>

#include "economy/ToolMgr.h"
#include "economy/UpgradeLineInfo.h"
#include "engine/core/Culture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "shell/ObjectPool.h"
#include "ui/CoinBurstUI.h"
#include "ui/ColorMgr.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kOwner = "UpgradeLineItemView";
// A value this close to a whole number is whole: float steps like 3.0000001 read "3".
constexpr double kWholeTolerance = 1e-6;

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

}  // namespace

UpgradeLineItemView::UpgradeLineItemView(engine::Node* item, UpgradeLineInfo* line)
    : itemGO(item), info(line) {
    imgIcon = Control<engine::ui::Image>(itemGO, "icon");
    txtNum = Control<engine::ui::Text>(itemGO, "icon/txtNum");
    imgRank = Control<engine::ui::Image>(itemGO, "icon/imgRank");
    txtDesc = Control<engine::ui::Text>(itemGO, "txtDesc");
    txtLevel = Control<engine::ui::Text>(itemGO, "txtLevel");
    starRoot = deck::FindChild(itemGO, "stars", kOwner);
    imgPercent = Control<engine::ui::Image>(itemGO, "bar/fill");
    shaUpgrade = Control<engine::ui::Image>(itemGO, "shadow");
    btnUpgrade = Control<engine::ui::Button>(itemGO, "btnUpgrade");
    imgUpgrade = Control<engine::ui::Image>(itemGO, "btnUpgrade");
    imgHalf = Control<engine::ui::Image>(itemGO, "btnUpgrade/half");
    txtCost = Control<engine::ui::Text>(itemGO, "btnUpgrade/txtCost");
    coinGO = deck::FindChild(itemGO, "btnUpgrade/coin", kOwner);
    // The authored size and position of the cost text are kept because ShowFree overwrites them
    // and must be able to restore them.
    if (txtCost) costRect = txtCost->GetNode().GetComponent<engine::ui::RectTransform>();
    if (costRect) {
        costSize_ = costRect->sizeDelta;
        costAt_ = costRect->AnchoredPosition();
    }
    btnReset = Control<engine::ui::Button>(itemGO, "btnReset");
    max = deck::FindChild(itemGO, "max", kOwner);
    lockGO = deck::FindChild(itemGO, "lock", kOwner);
    moneyFX = deck::FindChild(itemGO, "moneyFX", kOwner);
    if (btnUpgrade) btnUpgrade->onClick.AddListener(this, &UpgradeLineItemView::TryUpgrade);
    InitView();
}

void UpgradeLineItemView::InitView() {
    if (!info) return;
    const RefUpgradeLine& row = info->refUpgrade;
    const bool runway = !info->IsWorker();
    // Lines that are not worker lines have numbered icons: an Icon of "abc" with LineNum 2 loads
    // "UI/upgrade/abc2". A worker line uses Icon as it stands and hides the number.
    std::string icon = runway ? row.Icon + std::to_string(row.LineNum) : row.Icon;
    if (imgIcon) imgIcon->SetSprite("UI/upgrade/" + icon);
    if (txtNum) {
        Util::SetPlainText(txtNum, std::to_string(row.LineNum));
        deck::SetActive(&txtNum->GetNode(), runway);
    }
    deck::SetActive(moneyFX, false);
    if (btnReset) deck::SetActive(&btnReset->GetNode(), false);
    // Forgets what was shown, so the Refresh below writes the level and cost even when they are 0.
    shownRank_ = shownLevel_ = -1;
    shownCost_ = -1;
    Refresh();
}

// Reads the whole state from the line again, so it can be called after any change. Without a line
// it does nothing.
void UpgradeLineItemView::Refresh() {
    if (!info) return;
    deck::SetActive(lockGO, !info->CheckUnlock());

    int rank = info->GetPrestigeLevel();
    if (imgRank) {
        deck::SetActive(&imgRank->GetNode(), rank > 0);
        // Rank 0 has no badge, so a sprite is loaded only for a positive rank that has changed.
        if (rank > 0 && rank != shownRank_)
            imgRank->SetSprite("UI/rank/ranking" + std::to_string(rank));
    }
    shownRank_ = rank;

    if (info->Level() != shownLevel_) {
        shownLevel_ = info->Level();
        Util::SetTextFormat(txtLevel, "Level {0}", {std::to_string(shownLevel_)});
    }
    double cost = info->GetCost();
    if (cost != shownCost_) {
        // A cost of exactly 0 reads "Free" and also changes the button's layout. Both happen only
        // when the cost changes.
        if (cost == 0)
            Util::SetText(txtCost, "Free");
        else
            Util::SetPlainText(txtCost, ToolMgr::ACNum(cost, false, 3));
        ShowFree(cost == 0);
        shownCost_ = cost;
    }
    Util::SetTextFormat(txtDesc, info->refUpgrade.Title, {GetValue()});

    const bool atMax = info->CheckLevelMax();
    // The colours only signal whether the upgrade can be bought. The button still takes taps,
    // which is why TryUpgrade checks again.
    const ColorMgr::ButtonColors& colors = ColorMgr::Buy(info->CheckCanUpgrade());
    deck::SetColor(imgUpgrade, colors.button);
    deck::SetColor(shaUpgrade, colors.shadow);
    deck::SetColor(imgHalf, colors.half);
    // A line at its last level has no price to show: the badge takes the button's place.
    deck::SetActive(max, atMax);
    if (btnUpgrade) deck::SetActive(&btnUpgrade->GetNode(), !atMax);
    if (shaUpgrade) deck::SetActive(&shaUpgrade->GetNode(), !atMax);
    if (btnReset) deck::SetActive(&btnReset->GetNode(), false);

    if (imgPercent) imgPercent->SetFillAmount(info->GetStepPercent());
    if (starRoot) {
        int step = info->GetStep();
        for (int i = 0; i < starRoot->ChildCount(); ++i) {
            engine::Node* slot = starRoot->Child(i);
            // Slot i is lit when i is below the step: at step 3, slots 0, 1 and 2 are on; at step
            // 0, none. It is the slot's first child that is switched, so the empty slot stays
            // visible.
            if (slot->ChildCount() > 0) deck::SetActive(slot->Child(0), step - 1 >= i);
        }
    }
}

// Hides the coin and moves the text to a horizontal offset of 0, keeping its authored height and
// vertical position. A price puts the authored layout back.
void UpgradeLineItemView::ShowFree(bool free) {
    deck::SetActive(coinGO, !free);
    if (!costRect) return;
    constexpr float kMargin = 24.0f;
    costRect->sizeDelta.x = free ? -kMargin : costSize_.x;
    costRect->SetAnchoredPosition(free ? engine::Vec2(0.0f, costAt_.y) : costAt_);
}

std::string UpgradeLineItemView::GetValue() const {
    return info ? FormatValue(info->GetValue()) : std::string();
}

std::string UpgradeLineItemView::FormatValue(double value) {
    double whole = std::round(value);
    // The tolerance grows with the value. 3.0000001 is off by 0.0000001, under 0.000003, and
    // counts as 3; 1.25 is off by 0.25 and keeps two decimals. From 500,000 up the tolerance is at
    // least 0.5, so every value is treated as whole.
    if (std::abs(value - whole) > kWholeTolerance * std::max(1.0, std::abs(value)))
        return engine::culture::FormatFixed(value, 2);
    return ToolMgr::ACNum(whole, false, 3);
}

// Checks the line again before anything plays, so a tap on a line that cannot be upgraded has no
// sound, vibration or effect. The row is not refreshed from here.
void UpgradeLineItemView::TryUpgrade() {
    if (!info || !info->CheckCanUpgrade()) return;
    SoundMgr::Instance().PlaySound("upgrade");
    SettingsMgr::Instance().Vibrate();
    info->Upgrade();
    if (btnUpgrade) deck::PopButton(&btnUpgrade->GetNode());
    CoinBurstUI::Play(moneyFX);
}

engine::Node* UpgradeLineItemView::GetButtonPoint() const {
    return btnUpgrade ? &btnUpgrade->GetNode() : nullptr;
}

// Leaves the row as its next user must find it: no listener to this view, no running animation,
// the button at scale 1 and the effect hidden. This has to happen before the pool takes the row,
// since it may then be handed out again.
void UpgradeLineItemView::Recycle() {
    if (btnUpgrade) {
        btnUpgrade->onClick.RemoveListener(this, &UpgradeLineItemView::TryUpgrade);
        engine::Tweens::KillAll(&btnUpgrade->GetNode());
        btnUpgrade->GetNode().SetLocalScale(1.0f);
    }
    if (moneyFX) {
        engine::Tweens::KillAll(moneyFX);
        moneyFX->SetActive(false);
    }
    // With these cleared, a late Refresh or TryUpgrade returns at once and GetButtonPoint gives
    // nullptr. Clearing itemGO below keeps a second call from returning the same row to the pool
    // twice.
    btnUpgrade = nullptr;
    info = nullptr;
    if (itemGO) ObjectPool::Instance().Recycle(itemGO);
    itemGO = nullptr;
}
