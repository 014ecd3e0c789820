// The worker agent: how a crew shares a plane's want, walking speeds, and the crew's end and
// return when the deck stops and resumes.
#include <gtest/gtest.h>

#include "DeckFixture.h"
#include "engine/anim/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "rewards/ADMgr.h"
#include "scene/PlaneMgr.h"
#include "scene/PlaneProxy.h"
#include "scene/WorkerMgr.h"
#include "scene/WorkerProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

class WorkerAgentTest : public DeckFixture {
  protected:
    // A plane waiting at flyway 0 for items, before any worker is hired.
    PlaneProxy* WaitingPlane() {
        Buy(1, 1, 1e12);
        PlaneProxy* plane = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            for (PlaneProxy* listed : PlaneMgr::Instance().PlaneList())
                if (listed->state == PlaneState::WaitStuff) plane = listed;
            return plane != nullptr;
        }));
        return plane;
    }
    static const std::vector<WorkerProxy*>& Crew() { return WorkerMgr::Instance().WorkerList(); }
};

}  // namespace

TEST_F(WorkerAgentTest, ACrewSharesAPlanesWantOilFirstUpToWhatEachCarries) {
    PlaneProxy* plane = WaitingPlane();
    ASSERT_NE(plane, nullptr);
    BuyLine(UsingType::Worker, UpgradeLineType::Capacity);  // carries 3
    plane->oilWantCount = 4;
    plane->missileWantCount = 3;
    for (int i = 0; i < 4; ++i)
        BuyLine(UsingType::Worker, UpgradeLineType::Hire);
    ASSERT_EQ(Crew().size(), 4u);
    const std::pair<ItemType, int> trips[] = {
        {ItemType::Oil, 3}, {ItemType::Oil, 1}, {ItemType::Missile, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Crew()[i]->state(), WorkerState::MoveToGet) << i;
        EXPECT_EQ(Crew()[i]->itemType, trips[i].first) << i;
        EXPECT_EQ(Crew()[i]->getCount, trips[i].second) << i;
    }
    EXPECT_EQ(Crew()[3]->state(), WorkerState::WaitPlane) << "nothing left to promise";
    EXPECT_TRUE(plane->CheckSurviceMax());
    // Each worker walks to its own loading spot.
    EXPECT_NE(Crew()[0]->navTarget, Crew()[1]->navTarget);
    EXPECT_EQ(Crew()[0]->navTarget, Deck().GetNavPoint(ItemType::Oil, 0));
    EXPECT_EQ(Crew()[2]->navTarget, Deck().GetNavPoint(ItemType::Missile, 2));

    // The load comes home: every promised item reaches the plane.
    ASSERT_TRUE(RunUntil([&] { return plane->state != PlaneState::WaitStuff; }));
    EXPECT_EQ(plane->curOil, 4);
    EXPECT_EQ(plane->curMissile, 3);
    EXPECT_EQ(plane->offsetOil + plane->offsetMissile, 0);
}

TEST_F(WorkerAgentTest, WalksSpeedUpAtOnceWithTheSpeedLineAndTheBoost) {
    PlaneProxy* plane = WaitingPlane();
    ASSERT_NE(plane, nullptr);
    BuyLine(UsingType::Worker, UpgradeLineType::Hire);
    WorkerProxy* worker = Crew().front();
    ASSERT_EQ(worker->state(), WorkerState::MoveToGet);
    EXPECT_FLOAT_EQ(worker->nav->speed, 5);
    BuyLine(UsingType::Worker, UpgradeLineType::Speed);
    EXPECT_FLOAT_EQ(worker->nav->speed, 5.25f) << "the walk under way goes on faster";

    engine::Node* trail = worker->GetNode().Find("speedTrail");
    EXPECT_FALSE(trail->ActiveSelf());
    ADMgr::Instance().SetSpeedInUse(true);
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::Speed, true));
    EXPECT_FLOAT_EQ(worker->nav->speed, 10.5f);
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_FLOAT_EQ(plane->moveSpeed, 20);
    ADMgr::Instance().SetSpeedInUse(false);
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::Speed, false));
    EXPECT_FLOAT_EQ(worker->nav->speed, 5.25f);
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_FLOAT_EQ(plane->moveSpeed, 10);
}

// The campaign map stops the deck: the crew goes back to the pool with what it carries, the
// planes hold still, and a resume brings a new crew 0.2 s later that sees the whole want again.
TEST_F(WorkerAgentTest, AStoppedDeckLosesItsCrewAndGetsANewOneJustAfterItResumes) {
    PlaneProxy* plane = WaitingPlane();
    ASSERT_NE(plane, nullptr);
    BuyLine(UsingType::Worker, UpgradeLineType::Hire);
    BuyLine(UsingType::Worker, UpgradeLineType::Hire);
    ASSERT_TRUE(RunUntil([] { return Crew().front()->curCount > 0; }));
    ObjectPool& pool = ObjectPool::Instance();
    const int items =
        pool.CountsOf("oilDrum_1(Clone)").inUse + pool.CountsOf("missile_1(Clone)").inUse;
    int carried = 0;
    for (const WorkerProxy* worker : Crew())
        carried += worker->curCount;
    ASSERT_GT(plane->offsetOil + plane->offsetMissile, 0);

    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    EXPECT_TRUE(Crew().empty());
    EXPECT_EQ(pool.CountsOf("worker(Clone)").inUse, 0);
    EXPECT_EQ(pool.CountsOf("oilDrum_1(Clone)").inUse + pool.CountsOf("missile_1(Clone)").inUse,
              items - carried);
    EXPECT_FALSE(Deck().ItemGO()->ActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(plane->state, PlaneState::WaitStuff);

    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    EXPECT_TRUE(Deck().ItemGO()->ActiveSelf());
    EXPECT_EQ(plane->offsetOil + plane->offsetMissile, 0);
    RunSeconds(0.1f);
    EXPECT_TRUE(Crew().empty());
    RunSeconds(0.15f);
    ASSERT_EQ(Crew().size(), 2u);
    EXPECT_EQ(Crew().front()->state(), WorkerState::MoveToGet);

    // A stop and a resume within 0.2 s: one crew, 0.2 s after the resume.
    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    RunSeconds(0.1f);
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    RunSeconds(0.15f);
    EXPECT_TRUE(Crew().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(Crew().size(), 2u);
    EXPECT_EQ(pool.CountsOf("worker(Clone)").inUse, 2);
}
