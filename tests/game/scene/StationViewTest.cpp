// The station views as the player sees and taps them: for-sale plates and prices, where new
// lines stand, refusals, the escort ships' buttons and slides, the deck's tap areas and signs.
#include <gtest/gtest.h>

#include <string>

#include "DeckFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/ShipInfo.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyFixture.h"
#include "rewards/GuideMgr.h"
#include "scene/FlyView.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/ShipView.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ColorMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/UpgradeLineWindow.h"
#include "ui/WindowMgr.h"

namespace {

// Plays the station deck as a player would: the tests buy lines, set gold and tap nodes through
// the fixture's helpers, then read the result from scene nodes, line data, windows and recorded
// messages. The small readers here turn a line's node into a visible group, a price text or a
// button colour. What is on offer depends on what is already bought, so purchases come before the
// view lookups that rely on them. Gold and the guide step live in shared managers, and several
// tests change them midway to watch the views follow.
class StationViewTest : public DeckFixture {
  protected:
    // False also covers a null line or a missing child, so a negative check can't tell a hidden
    // group from an absent one.
    static bool Shown(const engine::Node* line, const char* group) {
        const engine::Node* node = line ? line->Find(group) : nullptr;
        return node && node->ActiveSelf();
    }
    // A missing line or label gives an empty string, which fails a price comparison instead of
    // crashing the test.
    static std::string PriceOf(const engine::Node* line) {
        const engine::Node* node = line ? line->Find("UnlockRoot/Canvas/txtCost") : nullptr;
        return node ? node->GetComponent<engine::ui::Text>()->GetText() : "";
    }
    // Unlike the two readers above, this has no null checks: the line must exist and hold the
    // button with its Image.
    static engine::Vec4 ButtonColor(const engine::Node* line) {
        return line->Find("UnlockRoot/Canvas/btnUnlock")->GetComponent<engine::ui::Image>()->color;
    }
};

}  // namespace

TEST_F(StationViewTest, AFreshDeckOffersTheFirstLinesForFreeAndHidesWhatIsNotForSale) {
    ASSERT_NE(StripView(0), nullptr);
    EXPECT_EQ(StripView(1), nullptr) << "a strip not for sale has no object";
    EXPECT_EQ(FlywayView(1), nullptr);
    for (engine::Node* line :
         {StripView(0)->ItemGO(), FlywayView(0)->ItemGO(), Ship(0)->ItemGO()}) {
        // The three lines share the same checks, so the trace names the one that failed.
        SCOPED_TRACE(line->Name());
        EXPECT_TRUE(Shown(line, "UnlockRoot"));
        EXPECT_EQ(PriceOf(line), "Free");
    }
    EXPECT_FALSE(Shown(StripView(0)->ItemGO(), "landingStrip"));
    EXPECT_FALSE(Shown(FlywayView(0)->ItemGO(), "flyway"));
    // Ship 1 is locked: neither for sale nor built.
    EXPECT_FALSE(Shown(Ship(1)->ItemGO(), "UnlockRoot"));
    EXPECT_FALSE(Shown(Ship(1)->ItemGO(), "Unlock"));
}

TEST_F(StationViewTest, NewLinesStandInTheirPlacesAndTheTaxiLinesFollowTheFlyways) {
    Buy(3, 2, 0);
    // Strip i stands at i times (-13.55, 0, -0.9); for strip 2 that gives (-27.1, 0, -1.8).
    const engine::Vec3 strips[] = {{0, 0, 0}, {-13.55f, 0, -0.9f}, {-27.1f, 0, -1.8f}};
    for (int i = 0; i < 3; ++i) {
        engine::Vec3 at = StripView(i)->ItemGO()->LocalPosition();
        EXPECT_NEAR(glm::length(at - strips[i]), 0, 1e-4) << "strip " << i;
    }
    EXPECT_TRUE(Shown(StripView(2)->ItemGO(), "landingStrip"));
    EXPECT_TRUE(Shown(StripView(3)->ItemGO(), "UnlockRoot"));
    // With three strips bought, index 3 is the one on offer and index 4 has no view yet.
    EXPECT_EQ(StripView(4), nullptr);
    // With two flyways only the second taxi model shows.
    engine::Node* roads = Find("aircraft/Runway/RoadRoot");
    EXPECT_FALSE(roads->Child(0)->ActiveSelf());
    EXPECT_TRUE(roads->Child(1)->ActiveSelf());
    EXPECT_FALSE(roads->Child(2)->ActiveSelf());
    // Buy left no gold, and the third flyway has to be paid for.
    SetGold(1e12);
    ASSERT_TRUE(Tap(FlywayView(2)->GetBtnPoint()));
    EXPECT_NEAR(glm::length(FlywayView(2)->ItemGO()->LocalPosition() - engine::Vec3(-10.5f, 0, 0)),
                0, 1e-4);
    // The visible child's index is the flyway count less one, so the third purchase moves it from
    // 1 to 2.
    EXPECT_TRUE(roads->Child(2)->ActiveSelf());
    EXPECT_FALSE(roads->Child(1)->ActiveSelf());
}

TEST_F(StationViewTest, AnUnlockWithoutTheGoldIsRefusedAndChangesNothing) {
    Buy(1, 0, 0);
    LandStripView* second = StripView(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PriceOf(second->ItemGO()), "8K");
    EXPECT_EQ(ButtonColor(second->ItemGO()), ColorMgr::Buy(false).button);
    // The tap itself succeeds even though the purchase is refused; the refusal shows in the tip,
    // the state and the gold.
    ASSERT_TRUE(Tap(second->GetBtnPoint()));
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), LineView::NOT_ENOUGH_MONEY);
    EXPECT_EQ(World().landInfo.GetLineInfo(1)->State(), UnlockState::WaitUnlock);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    // Gold that covers the price recolours the button by the next frame.
    SetGold(8000);
    EXPECT_EQ(ButtonColor(second->ItemGO()), ColorMgr::Buy(true).button);
}

TEST_F(StationViewTest, TheGuidePointIsTheNextStripToBuyAndNothingOnceAllAreBought) {
    for (int bought = 0; bought < 5; ++bought) {
        EXPECT_EQ(Deck().GetRunwayPoint(), StripView(bought)->GetBtnPoint()) << bought;
        // The argument is the total to own, not an increment: the last turn, with bought at 4,
        // asks for 5 strips and leaves none to point at.
        Buy(bought + 1, 0, 0);
    }
    EXPECT_EQ(Deck().GetRunwayPoint(), nullptr);
}

TEST_F(StationViewTest, AnEscortsAdvertisementButtonShowsOnlyWhenTheShipIsCheapForTheIncome) {
    Buy(3, 0, 1e9);
    ASSERT_TRUE(Tap(Ship(0)->GetBtnPoint()));
    engine::Node* ad = Ship(1)->ItemGO()->Find("UnlockRoot/Canvas/btnAD");
    // 8000 for ship 1 is within 100 seconds of the three strips' income.
    EXPECT_FALSE(ad->ActiveSelf()) << "gold covers it";
    // Without gold, the income rule alone decides. A price of 8000 within 100 seconds means the
    // strips earn at least 80 a second.
    SetGold(0);
    EXPECT_TRUE(ad->ActiveSelf());
    ASSERT_TRUE(Tap(ad));
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");
    // The failed advertisement must leave ship 1 unbought, because the purchase below still needs
    // it for sale.
    EXPECT_EQ(World().frigateInfo.GetLineInfo(1)->State(), UnlockState::WaitUnlock);
    // Ship 2 costs more than 100 seconds of income: no offer even without gold.
    SetGold(1e12);
    ASSERT_TRUE(Tap(Ship(1)->GetBtnPoint()));
    // Emptied again so that the hidden button can't be explained by gold covering ship 2.
    SetGold(0);
    EXPECT_FALSE(Ship(2)->ItemGO()->Find("UnlockRoot/Canvas/btnAD")->ActiveSelf());
}

TEST_F(StationViewTest, CollectingAShipsPotPaysItAndFliesTheCoins) {
    Buy(1, 0, 0);
    ASSERT_TRUE(Tap(Ship(0)->GetBtnPoint()));
    ShipInfo& ship = *World().frigateInfo.GetLineInfo(0);
    MessageLog coins({SendType::ShowFlyCoin});
    engine::Node* collect = Ship(0)->ItemGO()->Find("Unlock/Canvas/btnCollect");
    ASSERT_TRUE(Tap(collect));
    EXPECT_EQ(coins.Count(SendType::ShowFlyCoin), 0) << "an empty pot pays nothing";
    ship.offsetGain = 500;
    // The pot was written straight into the ship's data, so a frame runs before the button's
    // colour is read.
    RunFrames(1);
    EXPECT_EQ(collect->GetComponent<engine::ui::Image>()->color, ColorMgr::Buy(true).button);
    ASSERT_TRUE(Tap(collect));
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 500);
    EXPECT_EQ(ship.offsetGain, 0);
    // Stops here if no message was recorded, since the checks below read its arguments.
    ASSERT_EQ(coins.Count(SendType::ShowFlyCoin), 1);
    EXPECT_EQ(coins.Last(SendType::ShowFlyCoin).Enum<CurrencyType>(0), CurrencyType::Gold);
    EXPECT_EQ(coins.Last(SendType::ShowFlyCoin).Int(2), 20);
    EXPECT_TRUE(coins.Last(SendType::ShowFlyCoin).Bool(3));
}

TEST_F(StationViewTest, ABoughtShipSlidesInOnceAndStandsThereWhenTheWorldComesBack) {
    Buy(1, 0, 0);
    engine::Node* ship = Ship(0)->ItemGO();
    ASSERT_TRUE(Tap(Ship(0)->GetBtnPoint()));
    EXPECT_GT(ship->LocalPosition().z, 150);
    // One second leaves the slide unfinished, so the world changes interrupt it midway.
    RunSeconds(1);
    EXPECT_TRUE(engine::Tweens::IsTweening(ship));
    ChangeWorld(2);
    ChangeWorld(1);
    // Looked up again, because the pointer taken before the world changes may no longer be this
    // world's node.
    ship = Ship(0)->ItemGO();
    EXPECT_NEAR(ship->LocalPosition().z, 67, 1e-3);
    EXPECT_FALSE(engine::Tweens::IsTweening(ship));
    // Time for a leftover slide to show itself; the ship must still be at 67.
    RunSeconds(3);
    EXPECT_NEAR(ship->LocalPosition().z, 67, 1e-3);
}

TEST(ShipViewText, TheTimeLeftReadsMinutesAndSeconds) {
    EXPECT_EQ(ShipView::TimeText(125), "02:05");
    EXPECT_EQ(ShipView::TimeText(0), "00:00");
    // Fractions are dropped, not rounded: 59.9 rounded up would read 01:00.
    EXPECT_EQ(ShipView::TimeText(59.9f), "00:59");
    EXPECT_EQ(ShipView::TimeText(540), "09:00");
}

TEST_F(StationViewTest, TheDecksTapAreasOpenTheirUpgradeLines) {
    ASSERT_TRUE(Tap(Find("ClickArea/WorkerArea")));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("UpgradeLineWindow"));
    EXPECT_EQ(UpgradeLineWindow::Instance().CurType(), UsingType::Worker);
    WindowMgr::Instance().CloseWindow<UpgradeLineWindow>();
    ASSERT_TRUE(Tap(Find("aircraft/Runway/RunwayArea")));
    EXPECT_EQ(UpgradeLineWindow::Instance().CurType(), UsingType::Runway);
    // Must be closed before the guide part, which checks that a tap leaves the window shut.
    WindowMgr::Instance().CloseWindow<UpgradeLineWindow>();

    // At guide step 4 only the crew's area answers, and it moves the guide on.
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(4);
    MessageLog guide({SendType::NextGuide});
    ASSERT_TRUE(Tap(Find("aircraft/Runway/RunwayArea")));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeLineWindow"));
    ASSERT_TRUE(Tap(Find("ClickArea/WorkerArea")));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("UpgradeLineWindow"));
    // The log spans both taps, so the ignored runway tap must not add a message of its own.
    EXPECT_EQ(guide.Count(SendType::NextGuide), 1);
}

TEST_F(StationViewTest, TheUpgradeSignsFollowTheGoldAndTheGuide) {
    Buy(1, 1, 0);
    auto enabled = [this](const char* sign) {
        return Find(sign)->GetComponentInChildren<engine::Animator>(true)->GetBool("Enable");
    };
    // The first hire is free.
    EXPECT_TRUE(enabled("aircraft/aircraft/upgradeSign"));
    // Buy left no gold, so the runway's sign stays off until the gold below arrives.
    EXPECT_FALSE(enabled("aircraft/Runway/upgradeSign"));
    SetGold(1e9);
    EXPECT_TRUE(enabled("aircraft/Runway/upgradeSign"));

    // The worker sign hides while the guide runs, and step 3 shows it.
    GuideMgr::Instance().SetIsGuide(true);
    // Guide state is set before the world change, so the new deck comes up with the guide already
    // running. The step number alone doesn't reveal the sign; the SetGuide message does.
    GuideMgr::Instance().SetGuideNum(3);
    ChangeWorld(2);
    EXPECT_FALSE(Find("aircraft/aircraft/upgradeSign")->ActiveSelf());
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
    EXPECT_TRUE(Find("aircraft/aircraft/upgradeSign")->ActiveSelf());
}
