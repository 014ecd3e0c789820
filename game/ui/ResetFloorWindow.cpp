/*
 * Shows a strip's next prestige stage and steps the strip when the advertisement's reward arrives.
 * SetData stores the line and Refresh fills the controls; OnResetClick hands over a function from
 * RewardOfShownLine that remembers the world and strip numbers. When it runs, GrantStep looks the
 * strip up afresh, and the window then closes or redraws. floorInfo is only borrowed and is
 * dropped on closing, so it can be null in any handler.
 */
#include "ui/ResetFloorWindow.h"

#include "economy/LandStripInfo.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "rewards/ADMgr.h"
#include "ui/Util.h"

void ResetFloorWindow::InitCtrl() {
    txtCurStage = FindCtrl<engine::ui::Text>("Root/BG/txtCurStage");
    txtNextStage = FindCtrl<engine::ui::Text>("Root/BG/BG/txtNextStage");
    txtProfit = FindCtrl<engine::ui::Text>("Root/BG/BG/txtProfit");
    imgIcon = FindCtrl<engine::ui::Image>("Root/BG/BG/imgIcon");
    btnClose = FindCtrl<engine::ui::Button>("Root/btnClose");
    btnReset = FindCtrl<engine::ui::Button>("Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    Buttons(true);
}

void ResetFloorWindow::ClearMsg() {
    Buttons(false);
}

void ResetFloorWindow::Buttons(bool listen) {
    ListenButtons(
        this, listen,
        {{btnClose, &ResetFloorWindow::OnCloseClick}, {btnReset, &ResetFloorWindow::OnResetClick}});
}

// Closed any way (its button, a tap beside it, a state switch), the window lets go of its line.
void ResetFloorWindow::OnPreClose() {
    floorInfo = nullptr;
}

void ResetFloorWindow::SetData(LineInfo* info) {
    if (IsEmpty()) return;
    floorInfo = info;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    if (!floorInfo) return;
    int c = floorInfo->PrestigeLv();
    int n = c + 1;
    if (imgIcon) imgIcon->SetSprite("UI/rank/ranking" + std::to_string(n));
    // Strip i takes i + 1 steps: "MAX" when the next one is its last.
    bool nextIsLast = n >= floorInfo->curIndex + 1;
    // For curIndex 2 the last stage is 3: at stage 1 the text reads up to 2, at stage 2 it reads
    // up to MAX.
    std::string next = nextIsLast ? RefLanguage::GetValue("MAX") : std::to_string(n);
    Util::SetTextFormat(txtCurStage, "Stage {0} - {1}", {std::to_string(c), next});
    Util::SetTextFormat(txtNextStage, "Stage {0}", {std::to_string(n)});
    // The stage's profit is a factor and the text shows only what it adds: 1.5 less 1 is 0.5,
    // printed as 50%.
    Util::SetTextFormat(txtProfit, "Profit + {0}",
                        {ProfitText(floorInfo->GetPrestigeProfit(n) - 1)});
}

std::string ResetFloorWindow::ProfitText(double prestigeProfit) {
    return engine::culture::FormatFixed(prestigeProfit * 100.0, 0) + "%";
}

void ResetFloorWindow::OnResetClick() {
    if (!floorInfo) return;
    Util::PlayClick();
    ADMgr::Instance().CheckShowRewardAD(AdType::Prestige, RewardOfShownLine());
}

std::function<void()> ResetFloorWindow::RewardOfShownLine() const {
    if (!floorInfo) return nullptr;
    // The numbers are copied because floorInfo is cleared when the window closes, and the reward
    // may come after that. For the same reason the function captures no window but asks for the
    // instance when it runs.
    int world = floorInfo->worldIndex;
    int index = floorInfo->curIndex;
    return [world, index] {
        bool stepped = GrantStep(world, index);
        ResetFloorWindow& window = Instance();
        // The window closes when it still shows the rewarded line.
        if (window.HasOpen() && window.floorInfo && window.floorInfo->worldIndex == world &&
            window.floorInfo->curIndex == index) {
            // Reached also when GrantStep refused the step: the window closes for its line either
            // way.
            window.floorInfo = nullptr;
            window.CloseWindow();
        } else if (stepped) {
            // The window shows another line or none; with none, Refresh returns at once.
            window.Refresh();
        }
    };
}

void ResetFloorWindow::SuccessAD() {
    // With no line shown the function is empty and tests false, so nothing is stepped and the
    // window only closes.
    if (auto reward = RewardOfShownLine()) {
        reward();
        return;
    }
    CloseWindow();
}

void ResetFloorWindow::OnCloseClick() {
    Util::PlayClick();
    floorInfo = nullptr;
    CloseWindow();
}

bool ResetFloorWindow::GrantStep(int world, int index) {
    const WorldInfo* info = WorldMgr::Instance().GetWorldInfoFromID(world);
    LandStripInfo* strip = info ? info->landInfo.GetLineInfo(index) : nullptr;
    // Judged when the reward arrives and not when it was asked for, since the strip may have
    // changed in between. The message counts strips from 1, so index 2 is logged as strip 3.
    if (!strip || strip->Level() < LineInfo::MAX_LEVEL || strip->CheckPrestigeMax()) {
        engine::Log::Warning("ResetFloorWindow: strip " + std::to_string(index + 1) + " of world " +
                             std::to_string(world) +
                             " is not at its last level below its last step; the reward "
                             "changes nothing");
        return false;
    }
    strip->PrestigeUpgrade();
    return true;
}
