/*
 * Shows a campaign level before its battle, its health bars during it and the result after it.
 * SetLevelInfoWindow stores the point and opens the window, OnPreOpen fills it, and OnBattle or
 * OnAD starts the battle. SetBattle then leaves only the header, and the GameOver message comes
 * back through SetLevelInfoWindow to show a banner. The state shared by these steps is info (the
 * level held), beforeBattle (not yet decided) and isFinish (a result awaits its tap). ClearFight
 * or OnCloseAll lets go of the level.
 */
#include "ui/LevelInfoWindow.h"

#include <cmath>
#include <string>

#include "battle/PointInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/CameraMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenButtons.h"
#include "ui/ListenMessages.h"
#include "ui/TopDataWindow.h"
#include "ui/Util.h"

namespace {

// The header sits in the frame before the battle and directly under the window during it, so each
// parent needs its own position.
const engine::Vec2 kHeaderInFrame{0, 70};
const engine::Vec2 kHeaderInBattle{0, -79};
// The battle guide's steps that the level window answers.
constexpr int kGuideHeaderStep = 1;
constexpr int kGuideBattleStep = 2;

engine::Node* NodeOf(engine::ui::Button* button) {
    return button ? &button->GetNode() : nullptr;
}

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Show(engine::ui::Button* button, bool shown) {
    Show(NodeOf(button), shown);
}

void PlaceHeader(engine::Node* header, engine::Node* parent, engine::Vec2 position) {
    if (!header || !parent) return;
    header->SetParent(parent, false);
    if (auto* rect = header->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(position);
}

// Grows from nothing: the answer of every change of the window's form.
engine::Tween PopScale(engine::Node* node, float to = 1.0f) {
    // A missing node gives an empty tween.
    if (!node) return {};
    node->SetLocalScale(0.0f);
    return engine::Tweens::Scale(*node, engine::Vec3(to), LevelInfoWindow::SCALE_SECONDS)
        .SetUnscaled()
        .BindTo(*node);
}

}  // namespace

// One table serves both InitMsg and ClearMsg, so a message added here is registered and removed
// alike.
const std::pair<SendType, LevelInfoWindow::Handler> LevelInfoWindow::kHandlers[] = {
    {SendType::SetBattle, &LevelInfoWindow::SetBattle},
    {SendType::RefreshPlayerHP, &LevelInfoWindow::RefreshPlayerHP},
    {SendType::RefreshEnemyTotalHP, &LevelInfoWindow::RefreshEnemyTotalHP},
    {SendType::ClearFight, &LevelInfoWindow::ClearFight},
    {SendType::GameOver, &LevelInfoWindow::OnGameOver},
};

void LevelInfoWindow::InitCtrl() {
    header = GetNode().Find("Frame/Header");
    frame = GetNode().Find("Frame");
    detail = GetNode().Find("Detail");
    bg = FindCtrl<engine::ui::Image>("BG");
    txtPlayerHP = FindCtrl<engine::ui::Text>("Frame/Header/Player/txtHP");
    playerFill = FindCtrl<engine::ui::Image>("Frame/Header/Player/barBg/fill");
    txtPlayerAtk = FindCtrl<engine::ui::Text>("Frame/Header/Player/txtAtk");
    txtEnemyHP = FindCtrl<engine::ui::Text>("Frame/Header/Enemy/txtHP");
    enemyFill = FindCtrl<engine::ui::Image>("Frame/Header/Enemy/barBg/fill");
    txtEnemyAtk = FindCtrl<engine::ui::Text>("Frame/Header/Enemy/txtAtk");
    txtTitle = FindCtrl<engine::ui::Text>("Detail/Panel/txtTitle");
    txtReward = FindCtrl<engine::ui::Text>("Detail/Panel/txtReward");
    txtCost = FindCtrl<engine::ui::Text>("Detail/btnBattle/txtCost");
    enemyList = GetNode().Find("Detail/Panel/EnemyList");
    btnBattle = FindCtrl<engine::ui::Button>("Detail/btnBattle");
    btnAD = FindCtrl<engine::ui::Button>("Detail/btnAD");
    btnClaim = FindCtrl<engine::ui::Button>("Detail/btnClaim");
    btnClose = FindCtrl<engine::ui::Button>("Detail/btnClose");
    btnCloseAll = FindCtrl<engine::ui::Button>("Detail/btnCloseAll");
    winBanner = GetNode().Find("Detail/WinBanner");
    loseBanner = GetNode().Find("Detail/LoseBanner");
}

void LevelInfoWindow::SetLevelInfoWindow(bool before, bool win, PointInfo* point) {
    // Only the first result of a battle counts, and only after a pre-battle opening.
    if (!beforeBattle && !before) return;
    beforeBattle = before;
    isWin = win;
    Send::SendMsg(SendType::EnableTopData, Args::Of(false));
    if (before) {
        // While a level is held, another opening does not replace it; OnCloseAll and ClearFight
        // free the place.
        if (info) return;
        // Stored before the window opens, because OnPreOpen and OnOpen fill nothing without it.
        info = point;
        WindowMgr::Instance().OpenWindow(Name());
    } else {
        GameOver(win);
    }
}

engine::Node* LevelInfoWindow::GetBtnBattlePos() const {
    return NodeOf(btnBattle);
}

void LevelInfoWindow::OnPreOpen() {
    if (!info) return;
    // On a wide phone the window is drawn smaller, so that the result stays clear of the battle's
    // header.
    for (engine::Node* group : {detail, frame})
        if (group) group->SetLocalScale(CameraMgr::Instance().windowScale);
    Util::SetTextFormat(txtTitle, "Level {0}", {std::to_string(info->level)});
    // A former battle left the header under the window and the detail hidden, so both are put back
    // here.
    Show(header, beforeBattle);
    PlaceHeader(header, frame, kHeaderInFrame);
    if (bg) bg->SetEnabled(true);
    Show(detail, true);
    ShowButtons(false, false);
    if (playerFill) playerFill->SetFillAmount(1);
    if (enemyFill) enemyFill->SetFillAmount(1);
    RefreshReward();
    if (!beforeBattle) return;
    double cost = info->GetCost();
    if (cost > 0)
        Util::SetPlainText(txtCost, ToolMgr::ACNum(cost));
    else
        Util::SetText(txtCost, "Free");
    WorldMgr& world = WorldMgr::Instance();
    Util::SetPlainText(txtPlayerHP, ToolMgr::ACNum(world.GetPlayerHP()));
    Util::SetPlainText(txtPlayerAtk, ToolMgr::ACNum(world.GetPlayerDamage()));
    Util::SetPlainText(txtEnemyHP, ToolMgr::ACNum(info->GetTotalHP()));
    Util::SetPlainText(txtEnemyAtk, ToolMgr::ACNum(info->gain));
    // Rows still in the list are kept, so opening again does not add them twice.
    if (viewList.empty()) BuildEnemies();
}

void LevelInfoWindow::ShowButtons(bool won, bool lost) {
    // Before the battle exactly one of btnBattle and btnAD shows, depending on CheckUnlock.
    // Afterwards both are hidden, together with btnCloseAll, and the result decides the rest.
    bool canPay = beforeBattle && info && info->CheckUnlock();
    Show(winBanner, won);
    Show(btnClaim, won);
    Show(loseBanner, lost);
    Show(btnClose, lost);
    Show(btnBattle, canPay);
    Show(btnAD, beforeBattle && !canPay);
    Show(btnCloseAll, beforeBattle);
}

// The gain per period: "/3min" and, with seconds left over, "5s".
void LevelInfoWindow::RefreshReward() {
    // Rounded to whole seconds before the split: 180 gives "/3min", 200 gives "/3min" and "20s",
    // and 45 gives "/0min" and "45s".
    int seconds = static_cast<int>(std::lround(info->gainDuration));
    std::string text = ToolMgr::ACNum(info->gain) +
                       RefLanguage::GetValueParam("/{0}min", {std::to_string(seconds / 60)});
    if (seconds % 60 > 0)
        text += RefLanguage::GetValueParam("{0}s", {std::to_string(seconds % 60)});
    Util::SetPlainText(txtReward, text);
}

void LevelInfoWindow::BuildEnemies() {
    if (!enemyList) return;
    const int counts[] = {info->refMap.PlaneCount, info->refMap.BoatCount,
                          info->refMap.AircraftCount};
    const ModelType kinds[] = {ModelType::Plane, ModelType::Boat, ModelType::Aircraft};
    // The number of enemies in the kinds before this one. Counts of 3, 0 and 2 make two rows:
    // planes with first 0 and aircraft with first 3.
    int first = 0;
    for (int k = 0; k < 3; ++k) {
        if (counts[k] <= 0) continue;
        engine::Node* row = ObjectPool::Instance().Get("UI", "Enemy", enemyList);
        if (!row) break;
        viewList.push_back(std::make_unique<EnemyItemView>(row, info, kinds[k], first));
        first += counts[k];
    }
}

void LevelInfoWindow::RecycleEnemies() {
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it)
        (*it)->Recycle();
    // The views must hand back their rows before this destroys them. An empty list also tells
    // OnPreOpen to build rows for the next level.
    viewList.clear();
}

void LevelInfoWindow::OnOpen() {
    BaseWindow::OnOpen();
    if (!info) return;
    // The pop starts at zero and must end at windowScale, not 1, or it would undo the scale set in
    // OnPreOpen.
    PopScale(detail, CameraMgr::Instance().windowScale);
    // The guide goes on only when the header has fully grown, and only if it stands at the
    // header's step by then.
    PopScale(header).OnComplete([] {
        GuideMgr& guide = GuideMgr::Instance();
        if (guide.IsBattleGuide() && guide.BattleGuideNum() == kGuideHeaderStep)
            Send::SendMsg(SendType::NextBattleGuide);
    });
}

void LevelInfoWindow::InitMsg() {
    Buttons(true);
    ListenMessages(this, true, kHandlers);
}

void LevelInfoWindow::ClearMsg() {
    Buttons(false);
    ListenMessages(this, false, kHandlers);
}

void LevelInfoWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnBattle, &LevelInfoWindow::OnBattle},
                   {btnAD, &LevelInfoWindow::OnAD},
                   {btnCloseAll, &LevelInfoWindow::OnCloseAll},
                   {btnClaim, &LevelInfoWindow::OnClaim},
                   {btnClose, &LevelInfoWindow::OnCloseClick}});
}

bool LevelInfoWindow::Darking() {
    return TopDataWindow::Instance().isDarking();
}

void LevelInfoWindow::OnBattle() {
    if (Darking() || !info || !beforeBattle) return;
    Util::PlayClick();
    GuideMgr& guide = GuideMgr::Instance();
    // A battle started under the battle guide costs no diamonds; it moves the guide on instead, if
    // the guide stands at the battle button's step.
    if (!guide.IsBattleGuide()) {
        CurrencyMgr::Instance().MinusDiamond(info->GetCost(), DiamondSource::Campaign);
    } else if (guide.BattleGuideNum() == kGuideBattleStep) {
        Send::SendMsg(SendType::NextBattleGuide);
    }
    StartBattle();
}

void LevelInfoWindow::OnAD() {
    if (Darking() || !info || !beforeBattle) return;
    Util::PlayClick();
    ADMgr::Instance().CheckShowRewardAD(AdType::AD_StartBattle, [this] {
        // Checked again because the state may have changed by the time the callback runs;
        // StartBattle needs a level.
        if (info && beforeBattle && !Darking()) StartBattle();
    });
}

// Needs a non-null info, which both callers check. The window stays as it is until SetBattle
// arrives.
void LevelInfoWindow::StartBattle() {
    info->CheckFirst();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Battle, true));
}

void LevelInfoWindow::OnCloseAll() {
    // The battle guide needs this window, so it cannot be left while that guide runs.
    if (GuideMgr::Instance().IsBattleGuide()) return;
    Util::PlayClick();
    Send::SendMsg(SendType::EnableTopData, Args::Of(true));
    RecycleEnemies();
    // Cleared so that SetLevelInfoWindow accepts the next level.
    info = nullptr;
    CloseWindow();
}

// The fight model keeps the win as soon as it is decided; the claim leads back to the map.
void LevelInfoWindow::OnClaim() {
    if (Darking() || !isFinish) return;
    Util::PlayClick();
    ADMgr::Instance().CheckShowInterAD();
    // Makes a second tap do nothing. The level itself stays held until ClearFight.
    isFinish = false;
    if (info) info->ClearLevel();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::BackToMap, true));
}

// The way back after a loss: the same path as OnClaim, but the level is not cleared and no
// interstitial is asked for.
void LevelInfoWindow::OnCloseClick() {
    if (Darking() || !isFinish) return;
    Util::PlayClick();
    isFinish = false;
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::BackToMap, true));
}

// Turns the window into the battle's header: the panel and the background go, and the header moves
// out of the frame.
void LevelInfoWindow::SetBattle(const Args&) {
    Show(detail, false);
    Show(header, true);
    PlaceHeader(header, &GetNode(), kHeaderInBattle);
    if (bg) bg->SetEnabled(false);
}

void LevelInfoWindow::RefreshPlayerHP(const Args& args) {
    Util::SetPlainText(txtPlayerHP, ToolMgr::ACNum(args.Double(0)));
    // The sender gives the health in [0] and the bar's filled share in [1]; the enemy's share is
    // worked out below instead.
    if (playerFill) playerFill->SetFillAmount(args.Float(1));
}

void LevelInfoWindow::RefreshEnemyTotalHP(const Args& args) {
    double hp = args.Double(0);
    Util::SetPlainText(txtEnemyHP, ToolMgr::ACNum(hp));
    double total = info ? info->GetTotalHP() : 0;
    // 250 left of 1000 fills a quarter. Without a level or with a total of zero the bar is empty,
    // which avoids a division by zero.
    if (enemyFill) enemyFill->SetFillAmount(total > 0 ? static_cast<float>(hp / total) : 0.0f);
}

void LevelInfoWindow::ClearFight(const Args&) {
    RecycleEnemies();
    info = nullptr;
    CloseWindow();
}

void LevelInfoWindow::OnGameOver(const Args& args) {
    SetLevelInfoWindow(false, args.Bool(0), info);
}

void LevelInfoWindow::GameOver(bool win) {
    // One result at a time: the flag holds until the claim or close button is tapped.
    if (isFinish) return;
    isFinish = true;
    isWin = win;
    // SetBattle hid the panel, so it must be shown again before the banner in it can be seen.
    Show(detail, true);
    ShowButtons(win, !win);
    for (auto& view : viewList)
        view->Refresh();
    PopScale(detail, CameraMgr::Instance().windowScale);
    PopScale(win ? winBanner : loseBanner);
}
