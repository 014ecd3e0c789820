// Each carrier builds its own deck and plays; the deck is rebuilt on every world change, with the
// visiting boat going along with the old deck.
#include <gtest/gtest.h>

#include <string>

#include "DeckFixture.h"
#include "economy/CurrencyMgr.h"
#include "engine/scene/Node.h"
#include "game/economy/EconomyFixture.h"
#include "scene/BoatProxy.h"
#include "scene/DepotView.h"
#include "scene/FuelView.h"
#include "scene/LandStripView.h"
#include "scene/PlaneProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"

namespace {

class DeckWorldsTest : public DeckFixture {};

std::string Clone(const std::string& name, int model) {
    return name + std::to_string(model) + "(Clone)";
}

}  // namespace

TEST_F(DeckWorldsTest, EachOfTheThreeCarriersBuildsItsDeckAndPlays) {
    ObjectPool& pool = ObjectPool::Instance();
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE(world);
        if (world > 1) ChangeWorld(world);
        EXPECT_EQ(Deck().ItemGO()->Name(), Clone("World_", world));
        MessageLog departures({SendType::PlaneFlyOut});
        OpenFirstLines();
        EXPECT_EQ(StripView(0)->ItemGO()->Name(), Clone("landingStrip_", world));
        RunSeconds(120);
        EXPECT_GE(departures.Count(SendType::PlaneFlyOut), 1);
        ASSERT_GT(Deck().Fuel().StockRoot()->ChildCount(), 0);
        EXPECT_EQ(Deck().Fuel().StockRoot()->Child(0)->Name(), Clone("oilDrum_", world));
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(pool.CountsOf(Clone("World_", other)).inUse, other == world ? 1 : 0) << other;
    }
    // Back on the first carrier its reused objects play as before: no plane of the old visit
    // stands in a queue or holds a flyway.
    ChangeWorld(1);
    EXPECT_TRUE(World().landInfo.CheckUnlock(0));
    EXPECT_TRUE(StripView(0)->ItemGO()->Find("landingStrip")->ActiveSelf());
    EXPECT_EQ(StripView(0)->GetPlaneRoot()->ChildCount(), 0);
    MessageLog departures({SendType::PlaneFlyOut});
    RunSeconds(120);
    EXPECT_GE(departures.Count(SendType::PlaneFlyOut), 1);
    EXPECT_EQ(pool.CountsOf(Clone("oilDrum_", 2)).inUse, 0);
    EXPECT_EQ(pool.CountsOf(Clone("landingStrip_", 3)).inUse, 0);
}

TEST_F(DeckWorldsTest, TheBoatSailsInFollowedByTheCameraAndLeavesWithItsDeck) {
    MessageLog camera({SendType::LookAtBoat});
    Send::SendMsg(SendType::EnterBoat);
    BoatProxy* boat = Deck().Boat();
    ASSERT_NE(boat, nullptr);
    EXPECT_GE(boat->modelIndex, 15);
    EXPECT_GE(boat->rank, 1);
    ASSERT_EQ(camera.Count(SendType::LookAtBoat), 1);
    EXPECT_TRUE(camera.Last(SendType::LookAtBoat).Bool(0));
    EXPECT_EQ(camera.Last(SendType::LookAtBoat).Object<engine::Node>(1), &boat->GetNode());
    RunSeconds(3.1f);
    EXPECT_NEAR(boat->GetNode().Position().z, WorldView::BOAT_END_Z, 1e-3);
    ASSERT_EQ(camera.Count(SendType::LookAtBoat), 2);
    EXPECT_FALSE(camera.Last(SendType::LookAtBoat).Bool(0));
    Send::SendMsg(SendType::EnterBoatFinish);
    EXPECT_EQ(Deck().Boat(), nullptr);

    // A world change while the boat is on its way takes it away with the old deck.
    Send::SendMsg(SendType::EnterBoat);
    RunSeconds(1);
    ChangeWorld(2);
    RunSeconds(3);
    EXPECT_EQ(Deck().Boat(), nullptr);
    EXPECT_EQ(camera.Count(SendType::LookAtBoat), 3) << "the old boat never arrives";
    EXPECT_EQ(ObjectPool::Instance().CountsOf("exAirCraft(Clone)").inUse, 0);
}

// The planes queued on a strip when the world is left go back to the pool; the strip's object,
// reused when the world comes back, holds no old plane, and its new planes queue from the head.
TEST_F(DeckWorldsTest, AStripComesBackWithAnEmptyQueue) {
    Buy(1, 0, 0);
    RunSeconds(15);
    ASSERT_EQ(StripView(0)->GetPlaneRoot()->ChildCount(), 1);
    engine::Node* strip = StripView(0)->ItemGO();
    ChangeWorld(2);
    ChangeWorld(1);
    ASSERT_EQ(StripView(0)->ItemGO(), strip) << "the same object, from the pool";
    EXPECT_EQ(StripView(0)->GetPlaneRoot()->ChildCount(), 0);
    RunSeconds(20);
    engine::Node* queue = StripView(0)->GetPlaneRoot();
    ASSERT_EQ(queue->ChildCount(), 1);
    auto* plane = queue->Child(0)->GetComponent<PlaneProxy>();
    EXPECT_EQ(plane->state, PlaneState::WaitPlace) << "the new plane waits at the head";
    EXPECT_NEAR(plane->GetNode().LocalPosition().z, 0, 1e-3);
}
