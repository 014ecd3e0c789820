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
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UISystem.h"
#include "rewards/GuideMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DiamondProxy.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "ui/BattleWindow.h"
#include "ui/GuideWindow.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MapWindow.h"
#include "ui/SponsorCardWindow.h"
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
        ExpectMapFraming();
    }
    // The map camera looks down on the carrier's marker from 100 up and 46.5 behind, at the
    // chart's own angle.
    void ExpectMapFraming() {
        Settle(1.0f);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera, CameraMgr::Instance().mapCamera);
        EXPECT_FALSE(camera->orthographic);
        EXPECT_EQ(camera->fieldOfView, CameraMgr::Instance().mapFOV);
        engine::Node* carrier = MapViewMgr::Instance().GetPlayerRoot();
        ASSERT_NE(carrier, nullptr);
        engine::Vec3 at = camera->GetNode().Position();
        EXPECT_NEAR(at.x, 0.0f, 0.1f);
        EXPECT_NEAR(at.y, 100.0f, 0.1f);
        EXPECT_NEAR(at.z, carrier->Position().z - 46.5f, 0.1f);
        engine::Vec3 angles = camera->GetNode().EulerAngles();
        engine::Vec3 chart = MapViewMgr::Instance().GetCameraPoint()->EulerAngles();
        EXPECT_NEAR(angles.x, chart.x, 0.1f);
        EXPECT_NEAR(angles.y, chart.y, 0.1f);
    }
    // The deck camera, orthographic at the battle's size, at the battle scene's camera anchor.
    void ExpectBattleFraming() {
        Settle(1.0f);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera, CameraMgr::Instance().m_cameraMain);
        EXPECT_TRUE(camera->orthographic);
        EXPECT_EQ(camera->orthographicSize, CameraMgr::Instance().battleSize);
        engine::Node* anchor = FightViewMgr::Instance().GetCameraPos();
        ASSERT_NE(anchor, nullptr);
        EXPECT_LT(glm::distance(camera->GetNode().Position(), anchor->Position()), 0.5f);
        float yaw = camera->GetNode().EulerAngles().y;
        if (yaw > 180) yaw -= 360;
        EXPECT_GE(yaw, -28.01f);
        EXPECT_LE(yaw, -11.58f);
    }
    // The attack button of the next level's marker on the chart.
    engine::Node* NextMarkerButton() {
        PointInfo* next = MapMgr::Instance().GetNextBattleInfo();
        if (!next) return nullptr;
        const auto& views = MapViewMgr::Instance().levelView.viewList;
        if (static_cast<int>(views.size()) < next->level) return nullptr;
        PointView& marker = *views[next->level - 1];
        return marker.btn ? &marker.btn->GetNode() : nullptr;
    }
    void TapMarker() {
        engine::Node* button = NextMarkerButton();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << "the next level's button";
        TapOn(button);
        ASSERT_TRUE(Open("LevelInfoWindow"));
    }
    // The level window's battle button, into the battle.
    void TapBattle(std::uint32_t seed) {
        EconomyRandom::Seed(seed);
        Tap(LevelInfoWindow::Instance(), "Detail/btnBattle");
        Through();
        ASSERT_EQ(BattleMgr::Instance().state, BattleState::Battle);
        EXPECT_FALSE(Open("MapWindow"));
        EXPECT_TRUE(FightViewMgr::Instance().HasBattle());
        ExpectBattleFraming();
    }
    void Attack(std::uint32_t seed) {
        TapMarker();
        TapBattle(seed);
    }
    // The guide's hand points at `target`: its fingertip is on the target's place on the
    // screen, `drop` canvas units below it.
    void ExpectHandOn(engine::Node* target, float drop) {
        GuideWindow& guide = GuideWindow::Instance();
        ASSERT_TRUE(guide.HandShown());
        EXPECT_EQ(guide.Target(), target);
        auto* rect = target->GetComponent<engine::ui::RectTransform>();
        engine::Vec2 pixels;
        ASSERT_TRUE(rect && engine::ui::UISystem::Instance().CenterOnScreen(*rect, pixels));
        engine::Vec2 want = pixels * (GuideWindow::kCanvasWidth / engine::Screen::Width());
        want.y -= drop;
        EXPECT_NEAR(guide.HandPoint().x, want.x, 2.0f);
        EXPECT_NEAR(guide.HandPoint().y, want.y, 2.0f);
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
        Settle();
        EXPECT_FALSE(LevelInfoWindow::Instance().GetNode().ActiveSelf())
            << "a closed window is put away, and takes no more taps";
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

// The first arrival at the map starts the battle guide: its hand leads from the first marker to
// the level window's battle button, and the first battle costs nothing.
TEST_F(CampaignWindowsTest, TheGuidedFirstBattleIsWonPaysItsLevelAndTheWayBackLeavesNothingBehind) {
    GuideMgr& guide = GuideMgr::Instance();
    guide.SetIsBattleGuide(true);
    guide.SetBattleGuideNum(0);
    Carrier(30);
    ToMap();
    ASSERT_TRUE(Open("GuideWindow"));
    Settle(GuideWindow::kMoveSeconds);
    ExpectHandOn(NextMarkerButton(), GuideWindow::kMapHandDrop);
    Tap(MapWindow::Instance(), "Bottom/btnBack");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Map) << "no way back during the guide";

    ClearSounds();
    double diamonds = CurrencyMgr::Instance().Diamond();
    TapMarker();
    EXPECT_EQ(guide.BattleGuideNum(), 2) << "the level window has finished opening";
    Settle(GuideWindow::kMoveSeconds);
    ExpectHandOn(LevelInfoWindow::Instance().GetBtnBattlePos(), 0);
    TapBattle(11);
    EXPECT_GE(Plays("click"), 2) << "the marker and the battle button answer";
    EXPECT_FALSE(guide.IsBattleGuide());
    EXPECT_FALSE(Open("GuideWindow"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds) << "the guided battle is free";
    EXPECT_TRUE(IsShownAt(LevelInfoWindow::Instance(), "Header")) << "the battle's header";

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

    // The next attack is paid.
    ToMap();
    EXPECT_FALSE(Open("GuideWindow"));
    diamonds = CurrencyMgr::Instance().Diamond();
    double cost = MapMgr::Instance().GetNextBattleInfo()->GetCost();
    ASSERT_GT(cost, 0);
    Attack(12);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds - cost);
}

TEST_F(CampaignWindowsTest, ALostBattleLeavesItsLevelToFightAgain) {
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

// The map's diamond pickup: away at the first two levels; past them it offers 8 to 12 diamonds
// 20 ahead of the carrier, and a tap on it plays the sponsor break and then pays and flies them
// to the balance; the next visit to the map brings a new offer.
TEST_F(CampaignWindowsTest, TheMapsDiamondPaysForAWatchedBreakPastTheSecondLevel) {
    Carrier(30);
    ToMap();
    ASSERT_NE(MapViewMgr::Instance().view, nullptr);
    DiamondProxy* diamond = MapViewMgr::Instance().view->diamondProxy;
    ASSERT_NE(diamond, nullptr);
    EXPECT_FALSE(diamond->GetNode().ActiveSelf()) << "no level won yet";
    ToDeck();
    for (int i = 0; i < 3; ++i)
        MapMgr::Instance().GetNextBattleInfo()->ClearLevel();
    ToMap();
    ASSERT_TRUE(diamond->GetNode().ActiveSelf());
    EXPECT_GE(diamond->count, DiamondProxy::MIN_COUNT);
    EXPECT_LE(diamond->count, DiamondProxy::MAX_COUNT);
    ASSERT_NE(diamond->txtCount, nullptr);
    EXPECT_EQ(diamond->txtCount->GetText(), std::to_string(diamond->count));
    EXPECT_NEAR(diamond->GetNode().Position().z,
                MapViewMgr::Instance().GetPlayerRoot()->Position().z + MapViewMgr::DIAMOND_AHEAD,
                0.01f);

    WindowMgr::Instance().OpenWindow("ShopWindow");
    Settle();
    diamond->OnColliderTap();
    EXPECT_FALSE(SponsorCardWindow::Instance().IsRunning()) << "not under the shop";
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Settle();

    MessageLog flights({SendType::ShowFlyCoin});
    double before = CurrencyMgr::Instance().Diamond();
    int offered = diamond->count;
    TapWorld(diamond->GetNode().Position() + engine::Vec3(0, 3, 0));
    EXPECT_TRUE(SponsorCardWindow::Instance().IsRunning()) << "the tap asks for the break";
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), before) << "paid only once watched";
    Settle(SponsorCardWindow::BREAK_SECONDS + 0.5f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), before + offered);
    EXPECT_FALSE(diamond->GetNode().ActiveSelf());
    ASSERT_EQ(flights.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(flights.Last(SendType::ShowFlyCoin).Enum<CurrencyType>(0), CurrencyType::Diamond);
    EXPECT_EQ(flights.Last(SendType::ShowFlyCoin).Int(2), offered);

    ToDeck();
    ToMap();
    EXPECT_TRUE(diamond->GetNode().ActiveSelf()) << "a new offer at the next visit";
}

// With three levels won the chart's far labels reach the top of the screen: those that overlap
// the top bar's balances or its settings button fade out and take no taps, the others stay.
TEST_F(CampaignWindowsTest, NoLevelLabelShowsUnderTheTopBar) {
    Carrier(12);
    for (int i = 0; i < 3; ++i)
        MapMgr::Instance().GetNextBattleInfo()->ClearLevel();
    ToMap();
    auto boundsOf = [](const engine::Node* node, engine::Vec4& bounds) {
        auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
        return rect && node->ActiveInHierarchy() &&
               engine::ui::UIPointer::BoundsOnScreen(*rect, bounds);
    };
    std::vector<engine::Vec4> bar(2);
    ASSERT_TRUE(boundsOf(NodeOf(TopBar(), "TopData"), bar[0]));
    ASSERT_TRUE(boundsOf(NodeOf(TopBar(), "TopData/btnSetting"), bar[1]));
    auto overlaps = [](engine::Vec4 a, engine::Vec4 b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    int under = 0, clear = 0;
    for (const auto& marker : MapViewMgr::Instance().levelView.viewList) {
        engine::Node* label = marker->itemGO->Find("InfoRoot/Level");
        engine::Vec4 bounds(0.0f);
        if (!boundsOf(label, bounds) || bounds.y > static_cast<float>(engine::Screen::Height()))
            continue;
        bool covered = overlaps(bounds, bar[0]) || overlaps(bounds, bar[1]);
        auto* group = label->GetComponent<engine::ui::CanvasGroup>();
        ASSERT_NE(group, nullptr) << label->Path();
        EXPECT_FLOAT_EQ(group->alpha, covered ? 0.0f : 1.0f) << "level " << marker->info->level;
        EXPECT_EQ(group->blocksRaycasts, !covered) << "level " << marker->info->level;
        ++(covered ? under : clear);
    }
    EXPECT_GT(under, 0);
    EXPECT_GT(clear, 0);
}

}  // namespace
