// The plane agent: what it asks for, what it pays, which plane a freed flyway takes, and how a
// plane goes back to the pool.
#include <gtest/gtest.h>

#include <set>

#include "DeckFixture.h"
#include "economy/BoostMul.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/LandStripInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyFixture.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/FlyView.h"
#include "scene/LandStripView.h"
#include "scene/PlaneMgr.h"
#include "scene/PlaneProxy.h"
#include "shell/LocalSave.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"

namespace {

class PlaneAgentTest : public DeckFixture {
  protected:
    // The first listed plane of strip `line` in `state`, or nullptr.
    static PlaneProxy* PlaneOf(int line, PlaneState state) {
        for (PlaneProxy* plane : PlaneMgr::Instance().PlaneList())
            if (plane->lineIndex == line && plane->state == state) return plane;
        return nullptr;
    }
    // Hands the plane every item it wants, as workers would.
    static void Serve(PlaneProxy& plane) {
        for (int i = plane.curOil; i < plane.oilWantCount; ++i)
            plane.AddCount(ItemType::Oil);
        for (int i = plane.curMissile; i < plane.missileWantCount; ++i)
            plane.AddCount(ItemType::Missile);
    }
};

// Every departure's pay multiplied by three.
class TripleBoost : public BoostMul {
  public:
    TripleBoost() { Provide(); }
    double GetTotalMul() const override { return 3; }
};

}  // namespace

TEST_F(PlaneAgentTest, APlaneAsksForTwoToFourMoreItemsTheFurtherItsStrip) {
    engine::Node* node = ObjectPool::Instance().Get("Item", "plane", nullptr);
    auto* plane = node->GetOrAddComponent<PlaneProxy>();
    struct Case {
        int line;
        bool guide;
        std::set<int> sizes;
    };
    const Case cases[] = {{0, false, {3, 4}}, {2, false, {7, 8}}, {2, true, {}}};
    EconomyRandom::Seed(7);
    for (const Case& c : cases) {
        GuideMgr::Instance().SetIsGuide(c.guide);
        plane->lineIndex = c.line;
        int missilesOnly = 0, oilOnly = 0, both = 0;
        for (int draw = 0; draw < 400; ++draw) {
            plane->CheckWant();
            if (c.guide) {
                ASSERT_EQ(plane->oilWantCount, PlaneProxy::GUIDE_OIL_WANT);
                ASSERT_EQ(plane->missileWantCount, 0);
                continue;
            }
            for (int want : {plane->oilWantCount, plane->missileWantCount})
                EXPECT_TRUE(want == 0 || c.sizes.count(want)) << c.line << ": " << want;
            if (plane->oilWantCount == 0) ++missilesOnly;
            if (plane->missileWantCount == 0) ++oilOnly;
            if (plane->oilWantCount && plane->missileWantCount) ++both;
        }
        if (c.guide) continue;
        // Half missiles only, a quarter oil only, a quarter both.
        EXPECT_NEAR(missilesOnly, 200, 40) << c.line;
        EXPECT_NEAR(oilOnly, 100, 35) << c.line;
        EXPECT_NEAR(both, 100, 35) << c.line;
    }
}

TEST(PlaneRank, SpecialModelsPayMore) {
    const std::pair<int, double> cases[] = {{0, 1},    {14, 1},   {15, 1.05}, {17, 1.05},
                                            {18, 1.1}, {20, 1.1}, {21, 1.25}, {22, 1.25},
                                            {23, 1.5}, {24, 1.5}};
    for (auto [model, mul] : cases)
        EXPECT_DOUBLE_EQ(PlaneProxy::RankMulOf(model), mul) << model;
}

TEST_F(PlaneAgentTest, ARankFourPlaneWithBothBoostsPaysNineTimesTheGain) {
    TripleBoost boost;
    ADMgr::Instance().SetDoubleGainInUse(true);
    World().landInfo.GetLineInfo(0)->Replace(0, 23);
    Buy(1, 1, 0);
    PlaneProxy* plane = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (plane = PlaneOf(0, PlaneState::WaitStuff)) != nullptr; }));
    EXPECT_EQ(plane->modelIndex, 23);
    Serve(*plane);
    ASSERT_TRUE(RunUntil([] { return CurrencyMgr::Instance().Gold() > 0; }, 20));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 9 * WorldMgr::Instance().GetGain(0));
    auto* text = FlywayView(0)
                     ->ItemGO()
                     ->Find("flyway/GainPoint")
                     ->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "210X4");  // 140 x 1.5
    ADMgr::Instance().SetDoubleGainInUse(false);
}

// One flyway, two strips, no crew: the first plane holds the flyway until it is served; when it
// takes off the freed flyway goes at once to the head listed first, strip 1's, before strip 0's
// next plane that came later.
TEST_F(PlaneAgentTest, AFreedFlywayGoesAtOnceToTheFirstListedHeadOfAQueue) {
    Buy(2, 1, 0);
    PlaneProxy* first = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (first = PlaneOf(0, PlaneState::WaitStuff)) != nullptr; }));
    PlaneProxy* second = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (second = PlaneOf(1, PlaneState::WaitPlace)) != nullptr; }));
    PlaneProxy* later = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (later = PlaneOf(0, PlaneState::WaitPlace)) != nullptr; }));
    EXPECT_EQ(second->GetNode().SiblingIndex(), 0);
    EXPECT_NEAR(second->GetNode().LocalPosition().z, 0, 1e-3) << "it waits on the head slot";

    struct Watch {
        PlaneProxy* second;
        PlaneProxy* later;
        PlaneState secondState = PlaneState::None, laterState = PlaneState::None;
        void OnCheck(const Args&) {
            secondState = second->state;
            laterState = later->state;
        }
    } watch{second, later};
    Send::RegisterMsg(SendType::CheckPlane, &watch, &Watch::OnCheck);
    Serve(*first);
    ASSERT_TRUE(RunUntil([&] { return watch.secondState != PlaneState::None; }, 20));
    Send::UnregisterMsg(SendType::CheckPlane, &watch, &Watch::OnCheck);
    EXPECT_EQ(watch.secondState, PlaneState::MoveToStay);
    EXPECT_EQ(watch.laterState, PlaneState::WaitPlace);
    EXPECT_EQ(PlaneMgr::Instance().PlaneList().back(), second) << "a dispatched plane goes last";
}

// A strip keeps two planes from level 5. With no flyway the second queues behind the first; once
// a flyway opens the first leaves, and the second moves up only when the first has passed the
// strip's out point.
TEST_F(PlaneAgentTest, AQueueMovesUpWhenItsHeadHasLeftTheStrip) {
    Buy(1, 0, 1e9);
    LandStripInfo& strip = *World().landInfo.GetLineInfo(0);
    for (int level = 1; level < 5; ++level)
        strip.Upgrade();
    PlaneProxy* head = nullptr;
    PlaneProxy* second = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (second = PlaneOf(0, PlaneState::WaitLine)) != nullptr; }));
    head = PlaneOf(0, PlaneState::WaitPlace);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(second->GetNode().SiblingIndex(), 1);
    EXPECT_NEAR(second->GetNode().LocalPosition().z, -PlaneProxy::QUEUE_SPACING, 1e-3);

    ASSERT_TRUE(Tap(FlywayView(0)->GetBtnPoint()));
    EXPECT_EQ(head->state, PlaneState::MoveToStay);
    EXPECT_EQ(second->state, PlaneState::WaitLine) << "the head has not left the strip yet";
    EXPECT_EQ(second->GetNode().SiblingIndex(), 0);
    RunSeconds(1.0f);
    EXPECT_EQ(second->state, PlaneState::WaitLine);
    ASSERT_TRUE(RunUntil([&] { return second->state == PlaneState::WaitPlace; }, 5));
    EXPECT_NEAR(second->GetNode().LocalPosition().z, 0, 1e-3);
}

// A world change while planes pop, fly out and wait: every plane goes back once, at its own size.
TEST_F(PlaneAgentTest, PlanesGoBackToThePoolOnceAndAtTheirOwnSize) {
    Buy(1, 1, 0);
    PlaneProxy* plane = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (plane = PlaneOf(0, PlaneState::WaitStuff)) != nullptr; }));
    Serve(*plane);
    ASSERT_TRUE(RunUntil([] { return CurrencyMgr::Instance().Gold() > 0; }, 20));
    RunSeconds(2);  // the departed plane is back in the pool
    ASSERT_TRUE(RunUntil([&] { return (plane = PlaneOf(0, PlaneState::WaitStuff)) != nullptr; }));
    plane->AddCount(plane->oilWantCount > 0 ? ItemType::Oil : ItemType::Missile);
    RunFrames(3);
    ASSERT_GT(plane->GetNode().LocalScale().x, 1.01f) << "it pops";
    engine::Node* node = &plane->GetNode();

    ChangeWorld(2);
    ObjectPool& pool = ObjectPool::Instance();
    ObjectPool::Counts counts = pool.CountsOf("plane(Clone)");
    EXPECT_EQ(counts.inUse, 0);
    EXPECT_EQ(pool.IdleCount("plane(Clone)"), static_cast<size_t>(counts.created));
    EXPECT_TRUE(pool.IsIdle(*node));
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
    EXPECT_EQ(plane->state, PlaneState::None);
    EXPECT_TRUE(PlaneMgr::Instance().PlaneList().empty());
    ChangeWorld(1);
    EXPECT_EQ(pool.IdleCount("plane(Clone)"), static_cast<size_t>(counts.created));
}

// A paid change that no queued plane can show is saved for the strip's next normal slot at once,
// shown by that slot's plane when it lands, and belongs to this strip of this world only.
TEST_F(PlaneAgentTest, APlaneChangeIsSavedAtOnceAndShownByTheNextPlaneOfItsSlot) {
    Buy(1, 0, 0);
    LandStripInfo& strip = *World().landInfo.GetLineInfo(0);
    MessageLog tips({SendType::SetCanEnableNextTip});
    strip.ChangePlane(20);  // the first plane is still on its way down
    EXPECT_EQ(strip.numList()[0], 20);
    EXPECT_EQ(LocalSave::GetString("LandStrip_1_0_NUM_DATA", ""), "20/0/0/0/0");
    EXPECT_TRUE(StripView(0)->nextReplace);
    ASSERT_EQ(tips.Count(SendType::SetCanEnableNextTip), 1);
    PlaneProxy* plane = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (plane = PlaneOf(0, PlaneState::WaitPlace)) != nullptr; }));
    EXPECT_EQ(plane->modelIndex, 20);
    EXPECT_DOUBLE_EQ(plane->rankMul, 1.1);
    EXPECT_FALSE(StripView(0)->nextReplace);
    EXPECT_FALSE(tips.Last(SendType::SetCanEnableNextTip).Bool(0));

    // A queued normal plane takes the next change itself.
    strip.Replace(0, 0);
    plane->Replace(0);
    strip.ChangePlane(16);
    EXPECT_EQ(plane->modelIndex, 16);
    EXPECT_EQ(strip.numList()[0], 16);

    ChangeWorld(2);
    EXPECT_FALSE(StripView(0)->nextReplace);
    EXPECT_EQ(World().landInfo.GetLineInfo(0)->numList()[0], 5);
    RestartDeck();
    EXPECT_EQ(WorldMgr::Instance().GetWorldInfoFromID(1)->landInfo.GetLineInfo(0)->numList()[0],
              16);
}

TEST_F(PlaneAgentTest, AModelIndexPastTheLastShowsTheFirstModelAndKeepsItsParts) {
    engine::Node* node = ObjectPool::Instance().Get("Item", "plane", nullptr);
    auto* plane = node->GetOrAddComponent<PlaneProxy>();
    engine::LogCapture log;
    plane->modelIndex = LandStripInfo::MODEL_COUNT;
    plane->RefreshModel();
    EXPECT_EQ(plane->modelIndex, 0);
    EXPECT_NE(plane->fireFX, nullptr);
    EXPECT_NE(plane->shadow, nullptr);
    EXPECT_TRUE(plane->modelRoot->Child(0)->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no plane model 25"));
}
