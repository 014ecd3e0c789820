#include "ui/Showcase.h"

#include <functional>

#include "battle/MapMgr.h"
#include "battle/PointInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "rewards/CEOMgr.h"
#include "rewards/GuideMgr.h"
#include "rewards/TipMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/BattleWindow.h"
#include "ui/CEOWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/SponsorCardWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

namespace {

// The model index of an epic plane (rank 4).
constexpr int kEpicPlane = 23;

// The CEO window's hire, tapped once the window has opened.
constexpr const char* kHireButton = "Root/BG/hire/btnHire";
constexpr float kHireAfterSeconds = 0.5f;

// Buys the current world's first landing strip and closes the window that announces it.
void BuyFirstStrip() {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    if (!world) return;
    LandStripInfo* strip = world->landInfo.GetLineInfo(0);
    if (strip && !strip->IsUnlocked()) strip->Unlock(false);
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
}

// The first tip of `group` whose kind passes `wanted`; nullptr when there is none.
template <typename Info, typename Wanted>
Info* FindTip(const TipGroup& group, Wanted wanted) {
    for (const auto& info : group.InfoList())
        if (auto* tip = static_cast<Info*>(info.get()); wanted(*tip)) return tip;
    return nullptr;
}

TipGiftInfo* GiftTip(TipGiftType type) {
    return FindTip<TipGiftInfo>(TipMgr::Instance().tipGift,
                                [type](const TipGiftInfo& gift) { return gift.tipGift == type; });
}

// Seconds from the fight button to the map on screen: the darkening down and up, and a little.
constexpr float kToMapSeconds = 2.0f;

// A carrier that fights (two strips at `level`), `won` levels of the chart behind it, and the
// way to the map through the deck's fight button; `then` runs once the map shows.
void ToMap(int level, int won, std::function<void()> then) {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    for (int i = 0; world && i < 2; ++i) {
        LandStripInfo* strip = world->landInfo.GetLineInfo(i);
        if (!strip) continue;
        if (!strip->IsUnlocked()) {
            CurrencyMgr::Instance().SetGold(strip->GetUnlockCost());
            strip->Unlock(false);
        }
        strip->SetLevel(level);
    }
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
    WorldMgr::Instance().RefreshSecondIncome();
    CurrencyMgr::Instance().SetGold(24800);
    CurrencyMgr::Instance().SetDiamond(500);
    // The first visit's guide points at the first level: it runs only while that is unwon.
    if (won > 0) GuideMgr::Instance().SetIsBattleGuide(false);
    for (int i = 0; i < won; ++i)
        if (PointInfo* next = MapMgr::Instance().GetNextBattleInfo()) next->ClearLevel();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Map, true));
    if (then) ToolMgr::DelayCallBack(std::move(then), kToMapSeconds);
}

// The next level's window, before its battle.
void ShowNextLevel() {
    LevelInfoWindow::Instance().SetLevelInfoWindow(true, false,
                                                   MapMgr::Instance().GetNextBattleInfo());
}

}  // namespace

void ShowForScreenshot(const std::string& name, int code) {
    if (code >= 0) LanguageMgr::Instance().SetCurLang(code);
    WindowMgr& windows = WindowMgr::Instance();
    if (!name.empty() && name != "GuideWindow") GuideMgr::Instance().Finish();
    if (name == "LanguageWindow") {
        windows.OpenWindow<SettingWindow>();
        windows.OpenWindow<LanguageWindow>();
    } else if (name == "SaveCodeWindow") {
        windows.OpenWindow<SettingWindow>();
        SaveCodeWindow::Instance().ShowExport();
    } else if (name == "MsgTipWindow") {
        windows.OpenWindow<SettingWindow>();
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughMoney);
    } else if (name == "UpgradeLineWindow" || name == "UpgradeLineWindow/Runway") {
        BuyFirstStrip();
        CurrencyMgr::Instance().SetGold(5000);
        windows.OpenWindow("UpgradeLineWindow");
        Send::SendMsg(
            SendType::SetUpgrade,
            Args::Of(name == "UpgradeLineWindow" ? UsingType::Worker : UsingType::Runway));
    } else if (name == "UpgradeWindow" || name == "WorldWindow") {
        CurrencyMgr::Instance().SetGold(300);
        windows.OpenWindow(name);
    } else if (name == "ChangePlaneWindow") {
        BuyFirstStrip();
        BattleWindow::Instance().EnableWindow(false);
        TopDataWindow::Instance().EnableWindow(false);
        ChangePlaneWindow::Instance().SetChangePlane(4, kEpicPlane);
    } else if (name == "GuideWindow") {
        // The guide's first step: the hand on the first landing strip's plate.
        GuideMgr::Instance().SetIsGuide(true);
        GuideMgr::Instance().SetGuideNum(GuideStep::BuyStrip);
        windows.OpenWindow(name);
        GuideMgr::Instance().CheckGuide();
    } else if (name == "NewPlaneWindow") {
        windows.OpenWindow(name);
        Send::SendMsg(SendType::SetNew, Args::Of(1));
    } else if (name == "OfflineWindow") {
        BuyFirstStrip();
        OfflineWindow::Instance().OpenWindow(300);
    } else if (name == "SponsorCardWindow") {
        SponsorCardWindow::Instance().ShowBreak("Offline", nullptr, nullptr);
    } else if (name == "FlyRewardWindow") {
        BuyFirstStrip();
        FlyRewardWindow::Instance().OpenWindow(FlyRewardType::Coin,
                                               WorldMgr::Instance().SecondIncome() * 100);
    } else if (name == "FlyReward") {
        BuyFirstStrip();
        Send::SendMsg(SendType::ShowFlyReward);
    } else if (name == "SpinWindow" || name == "ShopWindow") {
        BuyFirstStrip();
        CurrencyMgr::Instance().SetDiamond(120);
        windows.OpenWindow(name);
    } else if (name == "TipGiftWindow") {
        BuyFirstStrip();
        TipGiftWindow::Instance().OpenWindow(GiftTip(TipGiftType::Cash));
    } else if (name == "GoldItemWindow") {
        BuyFirstStrip();
        GoldItemWindow::Instance().OpenWindow(GiftTip(TipGiftType::GoldProduct),
                                              WorldMgr::Instance().CurWorldID());
    } else if (name == "TipGuideWindow") {
        TipGuideWindow::Instance().OpenWindow(FindTip<TipGuideInfo>(
            TipMgr::Instance().tipGuide,
            [](const TipGuideInfo& guide) { return guide.tipGuide == TipGuideType::Spin; }));
    } else if (name == "Tips") {
        BuyFirstStrip();
        if (TipGiftInfo* gift = GiftTip(TipGiftType::Cash)) gift->Use();
        if (TipGiftInfo* chest = GiftTip(TipGiftType::GoldProduct)) chest->Use();
    } else if (name == "CEOWindow") {
        // The first card hired and levelled, then the hire button takes a second card at
        // random, which the list shows; diamonds are left for more.
        CurrencyMgr::Instance().SetDiamond(60);
        CEOMgr::Instance().RandomHire(false);
        if (!CEOMgr::Instance().InfoList().empty())
            CEOMgr::Instance().InfoList().front()->Upgrade(true);
        windows.OpenWindow(name);
        ToolMgr::DelayCallBack(
            [] {
                engine::Node* hire = CEOWindow::Instance().GetNode().Find(kHireButton);
                auto* button = hire ? hire->GetComponent<engine::ui::Button>() : nullptr;
                if (button) button->Click();
            },
            kHireAfterSeconds);
    } else if (name == "AchievementWindow") {
        // The first achievement ready to collect, the next ones on their way.
        BuyFirstStrip();
        for (int plane = 0; plane < 40; ++plane)
            Send::SendMsg(SendType::AddAchievement, Args::Of(AchievementType::Product, 1, 1));
        windows.OpenWindow(name);
    } else if (name == "MissionWindow") {
        // The first mission done, the others under way.
        BuyFirstStrip();
        CurrencyMgr::Instance().AddCoin(50);
        windows.OpenWindow(name);
    } else if (name == "MapWindow") {
        // Three levels won and paying, the carrier at the third with the diamond pickup ahead,
        // the fourth's formation beyond.
        ToMap(12, 3, nullptr);
    } else if (name == "MapGuide") {
        // The first arrival at the map: the battle guide's hand on the first level's button.
        ToMap(12, 0, nullptr);
    } else if (name == "LevelInfoWindow") {
        ToMap(12, 2, ShowNextLevel);
    } else if (name == "Battle" || name == "Battle/Boss") {
        // The third level's battle under way: the carrier's planes against a formation; or the
        // fifth's, with its boss.
        ToMap(12, name == "Battle" ? 2 : 4, [] {
            ShowNextLevel();
            LevelInfoWindow::Instance().OnBattle();
        });
    } else if (name == "RateWindow" || name == "ResetGameWindow") {
        // Over a deck in play, as a strip's upgrade opens them.
        BuyFirstStrip();
        windows.OpenWindow(name);
    } else if (!name.empty()) {
        windows.OpenWindow(name);
    }
}
