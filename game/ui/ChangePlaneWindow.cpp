/*
 * Offers a plane for one landing strip, or coins instead, and makes sure each visit ends once.
 * SetChangePlane stores the rank and model and opens the window; OnPreOpen then picks the strip,
 * fixes the sale price and chooses the buttons. The flag visitOpen_ ties the ways out together:
 * whichever path takes it first through TakeVisit restores the HUD and sends EnterBoatFinish, and
 * later ones stop. The buttons take it before closing the window, so OnPreClose does not also
 * treat the close as a refusal.
 */
#include "ui/ChangePlaneWindow.h"

#include <cmath>

#include "battle/BattleMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/LandStripInfo.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/BattleWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/Util.h"
#include "ui/WindowModelStage.h"

namespace {

// Both tables and RANK_INCREASE are indexed by rank - 1 and must keep the same order and length:
// rank 3 is "Legendary" with an increase of 0.25.
constexpr const char* kRankKeys[] = {"Normal", "Rare", "Legendary", "Epic"};
constexpr const char* kRankColors[] = {"#5E6775FF", "#4C7BD9FF", "#E08A00FF", "#A25BE6FF"};

}  // namespace

std::string ChangePlaneWindow::RankText(int rank) {
    return rank >= 1 && rank <= 4 ? kRankKeys[rank - 1] : std::string();
}

double ChangePlaneWindow::RankIncrease(int rank) {
    return rank >= 1 && rank <= 4 ? RANK_INCREASE[rank - 1] : 0.0;
}

void ChangePlaneWindow::InitCtrl() {
    groupTrans = GetNode().Find("Root/BG");
    if (!groupTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnFree = FindCtrl<engine::ui::Button>("Root/BG/Bottom/btnFree");
    btnAD = FindCtrl<engine::ui::Button>("Root/BG/Bottom/btnAD");
    btnNo = FindCtrl<engine::ui::Button>("Root/BG/Bottom/btnNo");
    txtSellGain = FindCtrl<engine::ui::Text>("Root/BG/Bottom/btnNo/txtSellGain");
    rectTrans = FindCtrl<engine::ui::RectTransform>("Root/BG/Bottom");
    // Taken once from the layout, before any lift, as the base PlaceBottom adds to.
    if (rectTrans) defaultY = rectTrans->AnchoredPosition().y;
    txtAfterRank = FindCtrl<engine::ui::Text>("Root/BG/rank/txtAfterRank");
    txtPlus = FindCtrl<engine::ui::Text>("Root/BG/rank/txtPlus");
    txtBeforeGain = FindCtrl<engine::ui::Text>("Root/BG/gains/before/txtBeforeGain");
    txtAfterGain = FindCtrl<engine::ui::Text>("Root/BG/gains/after/txtAfterGain");

    stage_ = WindowModelStage::Create(GetNode());
    // Without a stage both plane roots stay null and the window still works with its texts and
    // buttons; later uses of stage_ test for null.
    if (!stage_) return;
    stage_->Mirror("Card", FindCtrl<engine::ui::RectTransform>("Root/BG"));
    stage_->Mirror("Sky", FindCtrl<engine::ui::RectTransform>("Root/BG/show"));
    stage_->Mirror("SpotBefore", FindCtrl<engine::ui::RectTransform>("Root/BG/show/spotBefore"));
    stage_->Mirror("SpotAfter", FindCtrl<engine::ui::RectTransform>("Root/BG/show/spotAfter"));
    beforeRoot =
        stage_->AddPlane(FindCtrl<engine::ui::RectTransform>("Root/BG/show/before"), BEFORE_WIDTH);
    afterRoot =
        stage_->AddPlane(FindCtrl<engine::ui::RectTransform>("Root/BG/show/after"), AFTER_WIDTH);
}

void ChangePlaneWindow::SetChangePlane(int rank, int index) {
    if (IsEmpty()) return;
    WindowMgr& windows = WindowMgr::Instance();
    // Closing comes before the new rank and model are stored, so a window closed here still sees
    // the values of its own visit.
    windows.CloseGroupWindow(0);
    rankNum = rank;
    planeIndex = index;
    windows.OpenWindow<ChangePlaneWindow>();
    // Set from the actual state, so a window that failed to open leaves no visit for the buttons
    // to end. The rank and model must be stored before opening because OnPreOpen reads them.
    visitOpen_ = HasOpen();
}

void ChangePlaneWindow::OnPreOpen() {
    // Fixed at opening, so the amount on the button is the amount OnNoClick pays even if income
    // changes meanwhile: 200 a second gives 2000.
    sellGain = WorldMgr::Instance().SecondIncome() * SELL_SECONDS;
    Util::SetPlainText(txtSellGain, ToolMgr::ACNum(sellGain, false, 3));

    targetLine = WorldMgr::Instance().GetCanChangePlane();
    if (!targetLine)
        engine::Log::Warning(
            "ChangePlaneWindow: no landing strip takes the plane, only its sale "
            "is offered");
    double gain = targetLine ? targetLine->GetGain() : 0;
    // A strip earning 1000 offered a rank 2 plane shows 1000, 1100 and "+10%". A rank outside 1 to
    // 4 gives an increase of 0, so both gains are equal.
    double increase = RankIncrease(rankNum);
    Util::SetPlainText(txtBeforeGain, ToolMgr::ACNum(gain, false, 3));
    Util::SetPlainText(txtAfterGain, ToolMgr::ACNum(gain * (1 + increase), false, 3));
    std::string rank = RankText(rankNum);
    // The text is empty outside ranks 1 to 4, so this test also keeps the colour index within its
    // table.
    if (!rank.empty()) {
        Util::SetText(txtAfterRank, rank);
        if (txtAfterRank) txtAfterRank->color = ToolMgr::HexToColor(kRankColors[rankNum - 1]);
    }
    // Rounded to a whole number because a fraction times 100 may fall just beside it, and a double
    // would print with decimals.
    Util::SetPlainText(txtPlus, "+" + std::to_string(std::lround(increase * 100)) + "%");
    ShowPlanes();

    const bool first = BattleMgr::Instance().IsFirstChange();
    const bool canChange = targetLine != nullptr;
    // With no strip to take the plane, only btnNo shows. With a strip, the first change shows
    // btnFree alone, so it cannot be refused by button; later changes show btnAD and btnNo.
    if (btnFree) deck::SetActive(&btnFree->GetNode(), canChange && first);
    if (btnAD) deck::SetActive(&btnAD->GetNode(), canChange && !first);
    if (btnNo) deck::SetActive(&btnNo->GetNode(), !first || !canChange);
    if (groupTrans) groupTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    PlaceBottom();
    if (stage_) stage_->Show(true);
}

void ChangePlaneWindow::ShowPlanes() {
    // lineIndex is one above the model index, so lineIndex 3 shows model 2, and -1 stands for no
    // strip. planeIndex is already a model index and is passed as it is.
    deck::ShowOnly(beforeRoot, targetLine ? targetLine->lineIndex - 1 : -1);
    deck::ShowOnly(afterRoot, planeIndex);
}

// Unlike OnNoClick, a refusal by this path pays no coins.
void ChangePlaneWindow::OnPreClose() {
    // Closed but by its buttons (the empty area, a group closing, the boat gone): the offer is
    // declined.
    if (!TakeVisit()) return;
    ShowHud();
    Send::SendMsg(SendType::EnterBoatFinish);
    Send::SendMsg(SendType::CameraToDefault);
}

void ChangePlaneWindow::OnClose() {
    if (stage_) stage_->Show(false);
    BaseWindow::OnClose();
}

void ChangePlaneWindow::InitMsg() {
    ListenButtons(this, true,
                  {{btnFree, &ChangePlaneWindow::OnFreeClick},
                   {btnAD, &ChangePlaneWindow::OnADClick},
                   {btnNo, &ChangePlaneWindow::OnNoClick}});
    Send::RegisterMsg(SendType::ChangeBottomHeight, this, &ChangePlaneWindow::ChangeBottomHeight);
}

void ChangePlaneWindow::ClearMsg() {
    ListenButtons(this, false,
                  {{btnFree, &ChangePlaneWindow::OnFreeClick},
                   {btnAD, &ChangePlaneWindow::OnADClick},
                   {btnNo, &ChangePlaneWindow::OnNoClick}});
    Send::UnregisterMsg(SendType::ChangeBottomHeight, this, &ChangePlaneWindow::ChangeBottomHeight);
}

// Tests and clears the flag in one step, so of several calls after one opening the first alone
// gets true.
bool ChangePlaneWindow::TakeVisit() {
    if (!visitOpen_) return false;
    visitOpen_ = false;
    return true;
}

void ChangePlaneWindow::ShowHud() {
    BattleWindow::Instance().EnableWindow(true);
    TopDataWindow::Instance().EnableWindow(true);
}

void ChangePlaneWindow::OnFreeClick() {
    Util::PlayClick();
    if (!visitOpen_ || !targetLine) return;
    ShowHud();
    ApplyChange();
    // Cleared after the change, so the next opening offers the advertisement instead of the free
    // button.
    BattleMgr::Instance().SetIsFirstChange(false);
}

void ChangePlaneWindow::OnADClick() {
    Util::PlayClick();
    if (!visitOpen_ || !targetLine) return;
    // The reward callback may come after the visit has ended another way; ApplyChange then finds
    // the visit taken and leaves the strip alone.
    ADMgr::Instance().CheckShowRewardAD(AdType::AD_Change_Plane, [this] { ApplyChange(); });
}

void ChangePlaneWindow::ApplyChange() {
    // The strip is copied first, so closing the window cannot alter which one receives the plane.
    LandStripInfo* line = targetLine;
    // Must come before CloseWindow; otherwise OnPreClose would take the visit and send its own
    // finish and camera messages.
    if (!TakeVisit()) return;
    CloseWindow();
    ShowHud();
    if (line) line->ChangePlane(planeIndex);
    Send::SendMsg(SendType::EnterBoatFinish);
}

void ChangePlaneWindow::OnNoClick() {
    Util::PlayClick();
    if (!TakeVisit()) return;
    CloseWindow();
    ADMgr::Instance().CheckShowInterAD();
    Send::SendMsg(SendType::EnterBoatFinish);
    // This credits the sale; the ShowFlyCoin message after it carries SELL_COINS, a fixed number
    // unrelated to the amount.
    CurrencyMgr::Instance().AddCoin(sellGain);
    Send::SendMsg(SendType::ShowFlyCoin,
                  Args::Of(CurrencyType::Gold, GetNode().Position(), SELL_COINS, false));
    Send::SendMsg(SendType::CameraToDefault);
    ShowHud();
}

void ChangePlaneWindow::EndBoatVisit() {
    // An open window ends the visit through OnPreClose, so returning here avoids a second
    // EnterBoatFinish.
    if (!IsEmpty() && HasOpen()) {
        CloseWindow();
        return;
    }
    ShowHud();
    Send::SendMsg(SendType::EnterBoatFinish);
}

void ChangePlaneWindow::ChangeBottomHeight(const Args& /*args*/) {
    PlaceBottom();
}

void ChangePlaneWindow::PlaceBottom() {
    if (!rectTrans) return;
    // Adds the lift to defaultY, not to the current y: a base of 100 and a lift of 50 give 150
    // however often this runs.
    rectTrans->SetAnchoredPosition(engine::Vec2(rectTrans->AnchoredPosition().x,
                                                defaultY + BattleMgr::Instance().BannerLift()));
}
