// The campaign through the player's taps: from the deck to the map, a level's window, its
// battle, the result and back, with every window and darkening of the way left behind.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/FightViewMgr.h"
#include "battle/MapMgr.h"
#include "battle/MapViewMgr.h"
#include "battle/PointInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/LandStripInfo.h"
#include "economy/WorldMgr.h"
#include "engine/ui/Button.h"
#include "rewards/GuideMgr.h"
#include "ui/BattleWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MapWindow.h"
#include "ui/TopDataWindow.h"

namespace {

class CampaignWindowsTest : public HudFixture {
  protected:
    CampaignWindowsTest() {
        GuideMgr::Instance().SetIsBattleGuide(false);
        CurrencyMgr::Instance().SetDiamond(1000);
    }

    // Two strips (the fight button shows) at `level`.
    void Carrier(int level) {
        for (int i = 0; i < 2; ++i)
            UnlockStrip(i).SetLevel(level);
        WorldMgr::Instance().RefreshSecondIncome();
        Settle();
    }
    static bool Open(const std::string& name) { return WindowMgr::Instance().IsOpen(name); }
    bool Darking() { return TopBar().isDarking(); }
    // Settles until the darkening is over.
    void Through() {
        for (int i = 0; i < 20 && Darking(); ++i)
            Settle(0.25f);
        Settle();
    }

    void ToMap() {
        Tap(Deck(), "btnBattle");
        Through();
        ASSERT_EQ(BattleMgr::Instance().state, BattleState::Map);
        EXPECT_TRUE(Open("MapWindow"));
        EXPECT_FALSE(Darking());
    }
    // The next level's attack button on the chart, then the level window's battle button.
    void Attack(std::uint32_t seed) {
        PointInfo* next = MapMgr::Instance().GetNextBattleInfo();
        ASSERT_NE(next, nullptr);
        const auto& views = MapViewMgr::Instance().levelView.viewList;
        ASSERT_GE(static_cast<int>(views.size()), next->level);
        PointView& marker = *views[next->level - 1];
        ASSERT_NE(marker.btn, nullptr);
        ASSERT_TRUE(marker.btn->GetNode().ActiveInHierarchy()) << "the next level's button";
        TapOn(&marker.btn->GetNode());
        ASSERT_TRUE(Open("LevelInfoWindow"));
        EconomyRandom::Seed(seed);
        Tap(LevelInfoWindow::Instance(), "Detail/btnBattle");
        Through();
        ASSERT_EQ(BattleMgr::Instance().state, BattleState::Battle);
        EXPECT_FALSE(Open("MapWindow"));
        EXPECT_TRUE(FightViewMgr::Instance().HasBattle());
    }
    // Fights until the result shows; false when it does not within `seconds`.
    bool FightToResult(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f) {
            if (LevelInfoWindow::Instance().isFinish) return true;
            Settle(1.0f);
        }
        return LevelInfoWindow::Instance().isFinish;
    }
    // The result's button back to the map.
    void BackToMap(const char* button) {
        Tap(LevelInfoWindow::Instance(), button);
        Through();
        EXPECT_EQ(BattleMgr::Instance().state, BattleState::Map);
        EXPECT_TRUE(Open("MapWindow"));
        EXPECT_FALSE(Open("LevelInfoWindow"));
        EXPECT_FALSE(FightViewMgr::Instance().HasBattle());
        EXPECT_FALSE(Darking());
    }
    void ToDeck() {
        Tap(MapWindow::Instance(), "Bottom/btnBack");
        Through();
        EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
        EXPECT_FALSE(Open("MapWindow"));
        EXPECT_TRUE(Open("BattleWindow"));
        EXPECT_FALSE(Darking());
        EXPECT_TRUE(IsShownAt(TopBar(), "TopData")) << "the top bar is back";
    }
};

TEST_F(CampaignWindowsTest, DISABLED_AWonBattlePaysItsLevelAndTheWayBackLeavesNothingBehind) {
    Carrier(30);
    ToMap();
    ClearSounds();
    double diamonds = CurrencyMgr::Instance().Diamond();
    double cost = MapMgr::Instance().GetNextBattleInfo()->GetCost();
    Attack(11);
    EXPECT_GE(Plays("click"), 2) << "the marker and the battle button answer";
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds - cost);
    EXPECT_TRUE(IsShownAt(LevelInfoWindow::Instance(), "Frame/Header") ||
                IsShownAt(LevelInfoWindow::Instance(), "Header"));
    ASSERT_TRUE(FightToResult(180));
    EXPECT_TRUE(FightMgr::Instance().info.isWin);
    EXPECT_TRUE(IsShownAt(LevelInfoWindow::Instance(), "Detail/WinBanner"));
    EXPECT_FALSE(IsShownAt(LevelInfoWindow::Instance(), "Detail/LoseBanner"));
    BackToMap("Detail/btnClaim");
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 1);

    // The pots of the won level, collected from the map window.
    MapInfo* map = MapMgr::Instance().GetCurInfo();
    map->AddTotalGain(500);
    map->levelInfo.SetTotalDiamond(3);
    double gold = CurrencyMgr::Instance().Gold();
    diamonds = CurrencyMgr::Instance().Diamond();
    Tap(MapWindow::Instance(), "Bottom/btnCollect");
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold + 500);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 3);
    EXPECT_DOUBLE_EQ(MapMgr::Instance().GetTotalMoney(), 0);
    EXPECT_EQ(TextAt(MapWindow::Instance(), "Bottom/btnCollect/txtMoney"), "0");
    ToDeck();
}

TEST_F(CampaignWindowsTest, DISABLED_ALostBattleLeavesItsLevelToFightAgain) {
    Carrier(1);
    for (int i = 0; i < 4; ++i)
        MapMgr::Instance().GetNextBattleInfo()->ClearLevel();
    ASSERT_TRUE(MapMgr::Instance().GetNextBattleInfo()->HasBoss());
    ToMap();
    Attack(2);
    ASSERT_TRUE(FightToResult(200));
    EXPECT_FALSE(FightMgr::Instance().info.isWin);
    EXPECT_TRUE(IsShownAt(LevelInfoWindow::Instance(), "Detail/LoseBanner"));
    EXPECT_TRUE(IsShownAt(LevelInfoWindow::Instance(), "Detail/btnClose"));
    EXPECT_FALSE(IsShownAt(LevelInfoWindow::Instance(), "Detail/btnClaim"));
    BackToMap("Detail/btnClose");
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 4);
    ToDeck();
}

}  // namespace
