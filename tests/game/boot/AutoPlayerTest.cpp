// The scripted player on a fresh deck: what it buys first, how it reaches buttons off the screen,
// the prestige step, the worlds, and that it leaves the game alone when told to.
#include <gtest/gtest.h>

#include <string>

#include "boot/AutoPlayer.h"
#include "economy/CurrencyMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestNodes.h"
#include "game/scene/DeckFixture.h"
#include "scene/FlyView.h"
#include "scene/FrigateView.h"
#include "scene/LandStripView.h"
#include "scene/ShipView.h"
#include "shell/LocalSave.h"
#include "support/MessageLog.h"

namespace {

class AutoPlayerTest : public DeckFixture {
  protected:
    AutoPlayer& Player() { return *AutoPlayer::Current(); }
    int Bought(const std::string& kind) const {
        int count = 0;
        for (const auto& purchase : AutoPlayer::Current()->Purchases())
            if (purchase.kind == kind) ++count;
        return count;
    }
    // World 1 with every line bought and finished, so that only the next world is left to buy.
    void FinishWorldOne() {
        for (const auto& strip : World().landInfo.InfoList()) {
            strip->SetState(UnlockState::Unlock);
            strip->SetLevel(LineInfo::MAX_LEVEL);
            strip->SetPrestigeLv(strip->curIndex + 1);
        }
        for (const auto& flyway : World().runwayInfo.InfoList())
            flyway->SetState(UnlockState::Unlock);
        for (const auto& ship : World().frigateInfo.InfoList())
            ship->SetState(UnlockState::Unlock);
        for (UsingType type : {UsingType::Runway, UsingType::Worker})
            for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(type))
                line->SetLevel(line->refUpgrade.MaxLv);
        RestartDeck();
    }
};

}  // namespace

// The first things a new player buys are free: the player finds their plates and taps them,
// through the pointer (the camera hears the presses).
TEST_F(AutoPlayerTest, BuysTheFreeLinesFirstThroughTheirButtons) {
    MessageLog pointer({SendType::CtrlDown});
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil(
        [&] {
            return World().landInfo.CheckUnlock(0) && World().runwayInfo.CheckUnlock(0) &&
                   World().frigateInfo.CheckUnlock(0) &&
                   UpgradeLineMgr::Instance().GetValue(UsingType::Worker, UpgradeLineType::Hire) >=
                       1;
        },
        30));
    EXPECT_EQ(Bought("unlock strip"), 1);
    EXPECT_EQ(Bought("unlock flyway"), 1);
    EXPECT_EQ(Bought("unlock ship"), 1);
    EXPECT_EQ(Bought("upgrade line Worker Hire"), 1);
    EXPECT_GE(pointer.Count(SendType::CtrlDown), 3) << "one press for each plate at least";
    for (const auto& purchase : Player().Purchases())
        EXPECT_EQ(purchase.cost, 0) << purchase.what;
    EXPECT_EQ(Player().MissedOffers(), 0);
}

// A button off the screen is dragged into view through the pointer before it is tapped.
TEST_F(AutoPlayerTest, DragsTheDeckToAButtonOffTheScreen) {
    OpenFirstLines();
    Buy(1, 1, 0);
    ASSERT_NE(Ship(6), nullptr);
    LookAt(Ship(6)->ItemGO());
    SetGold(World().landInfo.GetLineInfo(0)->GetUpgradeCost());
    MessageLog pointer({SendType::CtrlDrag});
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil([&] { return World().landInfo.GetLineInfo(0)->Level() == 2; }, 20));
    EXPECT_GT(pointer.Count(SendType::CtrlDrag), 0);
    EXPECT_EQ(Bought("upgrade strip"), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
}

// A long drag can start only in a band along the screen's edge; with buttons standing all along
// the edges (the tips' column stands there) the deck is dragged in shorter steps from beside
// them.
TEST_F(AutoPlayerTest, DragsFromBesideTheButtonsAlongTheScreenEdges) {
    engine::Node* canvas = MakeCanvas(GetScene(), "Edges");
    const RectDescription edges[] = {
        {{0, 0}, {0.13f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {{0.87f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {{0, 0}, {1, 0.13f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {{0, 0.87f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
    };
    for (const RectDescription& edge : edges)
        MakeRect(GetScene(), "Edge", canvas, edge)->AddComponent<engine::ui::Image>();
    OpenFirstLines();
    Buy(1, 1, 0);
    LookAt(Ship(6)->ItemGO());
    SetGold(World().landInfo.GetLineInfo(0)->GetUpgradeCost());
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil([&] { return World().landInfo.GetLineInfo(0)->Level() == 2; }, 20));
    EXPECT_EQ(Player().MissedOffers(), 0);
}

// A strip at its last level offers its prestige step, and the player takes it.
TEST_F(AutoPlayerTest, TakesThePrestigeStepWhenOffered) {
    OpenFirstLines();
    LandStripInfo& strip = *World().landInfo.GetLineInfo(0);
    strip.SetLevel(LineInfo::MAX_LEVEL);
    SetGold(0);
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil([&] { return strip.PrestigeLv() == 1; }, 20));
    EXPECT_EQ(strip.Level(), 1);
    EXPECT_EQ(Bought("prestige strip"), 1);
}

// With the whole world bought the next one is bought when gold covers it, and entered.
TEST_F(AutoPlayerTest, UnlocksTheNextWorldAndGoesThere) {
    FinishWorldOne();
    WorldInfo* next = WorldMgr::Instance().GetWorldInfoFromID(2);
    ASSERT_NE(next, nullptr);
    SetGold(next->GetUnlockCost());
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil([] { return WorldMgr::Instance().CurWorldID() == 2; }, 20));
    EXPECT_TRUE(next->IsUnlocked());
    EXPECT_EQ(Bought("unlock world"), 1);
    EXPECT_EQ(Bought("switch world"), 1);
    // The new deck is played in its turn: its free lines are bought next.
    ASSERT_TRUE(RunUntil([&] { return World().landInfo.CheckUnlock(0); }, 30));
    EXPECT_EQ(World().worldIndex, 2);
}

// A plate that cannot be seen is left for a while, and the player goes on with the next offer.
TEST_F(AutoPlayerTest, LeavesAnOfferItCannotReachAndGoesOn) {
    engine::LogCapture log;
    StripView(0)->GetBtnPoint()->SetActive(false);
    AutoPlayer::StartPlaying();
    ASSERT_TRUE(RunUntil([&] { return World().runwayInfo.CheckUnlock(0); }, 30));
    EXPECT_FALSE(World().landInfo.CheckUnlock(0));
    EXPECT_GE(Player().MissedOffers(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "one line for the missed strip";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unlock strip 0"));
}

// Disabled, the player neither presses nor buys.
TEST_F(AutoPlayerTest, LeavesTheGameAloneWhileDisabled) {
    MessageLog pointer({SendType::CtrlDown});
    AutoPlayer::StartPlaying().SetEnabled(false);
    RunSeconds(10);
    EXPECT_TRUE(Player().Purchases().empty());
    EXPECT_EQ(pointer.Count(SendType::CtrlDown), 0);
    EXPECT_FALSE(World().landInfo.CheckUnlock(0));
}
