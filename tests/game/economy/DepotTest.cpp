/*
 * Steps the oil and missile depots of the first world and checks how they make items, hand them to
 * queued workers and let go of both. A worker that enters WaitGet joins the queue of its item
 * type, and the head alone is served, one item per 0.1 s, moving between Get and WaitGet until it
 * has its fill and goes to MoveToSubmit. Time passes only through Step() and Update(), so the
 * counts can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/WorkerModel.h"
#include "shell/Send.h"

namespace {

// A worker without legs: it only records the states the depot puts it in.
class TestWorker : public WorkerModel {
  public:
    // `getCount` is what the worker still wants and falls with each item, while `curCount` rises.
    TestWorker(ItemType type, int wants) {
        itemType = type;
        getCount = wants;
        maxCount = wants;
    }
    std::vector<WorkerState> entered;

  protected:
    void OnEnterState(WorkerState state) override {
        // Recorded before the base class runs, because that call can put the worker into its next
        // state at once. The other order would list Get ahead of the WaitGet that led to it.
        entered.push_back(state);
        WorkerModel::OnEnterState(state);
    }
};

class DepotTest : public EconomyFixture {
  protected:
    DepotTest() { StartEconomy(); }
    DepotInfo& Oil() { return World().fuelInfo; }
    // Lets the depot make items until it holds `count`.
    void FillTo(DepotInfo& depot, int count) {
        // `count` must not exceed MAX_COUNT: a full depot makes nothing more, and this loop has no
        // time limit.
        while (depot.curCount() < count)
            Step(0.125f);
    }
    // Frames of 0.05 s (two make exactly one take interval) until `done` holds, at most
    // `limit` seconds.
    template <typename Done>
    void RunUntil(Done done, float limit = 20) {
        // The limit keeps a condition that is not reached from hanging the test; the check after
        // the loop then reports it.
        for (float elapsed = 0; !done() && elapsed < limit; elapsed += kFrame)
            Worlds().Update(kFrame);
        EXPECT_TRUE(done());
    }
    static constexpr float kFrame = 0.05f;
};

TEST_F(DepotTest, ProductionSpeedsUpWithEveryUnlockedStrip) {
    struct Case {
        int strips;
        float createMul;
        float perItem;  // seconds
    };
    // The speed is 1 + 0.8 per unlocked strip and an item takes 2 s of work, rounded up to whole
    // frames of 0.125 s. With one strip, 2 / 1.8 = 1.11 s becomes 1.125 s; with three, 2 / 3.4 =
    // 0.59 s becomes 0.625 s.
    const Case cases[] = {{0, 1.0f, 2.0f}, {1, 1.8f, 1.125f}, {3, 3.4f, 0.625f}};
    for (const auto& c : cases) {
        for (int i = 0; i < 5; ++i)
            Strip(i).SetState(i < c.strips ? UnlockState::Unlock : UnlockState::Lock);
        // The multiplier is worked out here from the strips' states, so it must follow SetState.
        World().RefreshData();
        EXPECT_FLOAT_EQ(Oil().createMul, c.createMul) << c.strips;
        // Empties the depot, so that each case counts from no stock and no work done.
        Oil().Clear();
        // In frames of 1/8 s an item comes on the first frame that reaches 2 s of work.
        Step(c.perItem - 0.125f);
        EXPECT_EQ(Oil().curCount(), 0) << c.strips;
        Step(0.125f);
        EXPECT_EQ(Oil().curCount(), 1) << c.strips;
    }
}

TEST_F(DepotTest, AFullStockStopsTheTimerAndALongFrameMakesOneItem) {
    int shown = 0;
    Oil().produceAction = [&shown] { ++shown; };
    // Ten seconds would cover five items at 2 s each, yet one frame makes one item and the surplus
    // time is dropped, not carried over.
    Worlds().Update(10.0f);
    EXPECT_EQ(Oil().curCount(), 1);
    EXPECT_EQ(Oil().produceTimer, 0);
    FillTo(Oil(), DepotInfo::MAX_COUNT);
    EXPECT_EQ(shown, DepotInfo::MAX_COUNT);
    Step(30);
    EXPECT_EQ(Oil().curCount(), DepotInfo::MAX_COUNT);
    EXPECT_EQ(Oil().produceTimer, 0);
    // The stock lies in two rows along Z, filled column by column along -X.
    EXPECT_EQ(Oil().GetPos(0), engine::Vec3(0, 0, 0));
    // Index 3 is column 3 / 2 = 1 and row 3 % 2 = 1, so x is -2.5 and z is 3. Missiles lie 2 apart
    // in x and 5 in z: index 5 is column 2, row 1, which gives -4 and 5.
    EXPECT_EQ(Oil().GetPos(3), engine::Vec3(-2.5f, 0, 3.0f));
    EXPECT_EQ(World().missileInfo.GetPos(5), engine::Vec3(-4.0f, 0, 5.0f));
}

TEST_F(DepotTest, AWorkerThatWantsMoreThanTheStockWaitsAtTheHeadForTheRest) {
    FillTo(Oil(), 3);
    // Without work in progress, no new item can arrive during the 0.3 s stepped below, and the
    // stock stays at the three items counted.
    Oil().produceTimer = 0;
    TestWorker first(ItemType::Oil, 5), second(ItemType::Oil, 1);
    std::vector<int> stackIndex;
    // Notes the stack index of each item as it is taken.
    Oil().takeOnce = [&] { stackIndex.push_back(Oil().offsetCount); };
    first.SwitchState(WorkerState::WaitGet);
    second.SwitchState(WorkerState::WaitGet);
    // Served at once: the first item moves 0.1 s later, then one every 0.1 s.
    EXPECT_EQ(first.state(), WorkerState::Get);
    EXPECT_TRUE(Oil().isGetting());
    std::vector<int> carried;
    for (int frame = 0; frame < 6; ++frame) {
        Worlds().Update(kFrame);
        carried.push_back(first.curCount);
    }
    // An item moves on every second frame, at 0.1, 0.2 and 0.3 s, after which the stock is empty.
    EXPECT_EQ(carried, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(first.getCount, 2);
    EXPECT_EQ(Oil().curCount(), 0);
    EXPECT_EQ(stackIndex, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(first.state(), WorkerState::WaitGet);
    // The second worker wants a single item but does not overtake: the first keeps its place until
    // its whole order is filled.
    EXPECT_EQ(Oil().WaitList(), (std::vector<WorkerModel*>{&first, &second}));
    EXPECT_EQ(second.state(), WorkerState::WaitGet);

    // Each new item goes to the first worker again, in a run that counts from stack index 0.
    RunUntil([&] { return first.state() == WorkerState::MoveToSubmit; });
    EXPECT_EQ(first.curCount, 5);
    EXPECT_EQ(first.getCount, 0);
    // The two late items came as two separate runs of one, so both have index 0.
    EXPECT_EQ(stackIndex, (std::vector<int>{0, 1, 2, 0, 0}));
    EXPECT_EQ(Oil().WaitList(), (std::vector<WorkerModel*>{&second}));
    EXPECT_EQ(second.entered,
              (std::vector<WorkerState>{WorkerState::WaitGet}));  // nothing yet: the stock is empty
    RunUntil([&] { return second.state() == WorkerState::MoveToSubmit; });
    EXPECT_TRUE(Oil().WaitList().empty());
    // Get appears three times: once for the run of three items and once for each of the two that
    // followed.
    EXPECT_EQ(first.entered,
              (std::vector<WorkerState>{
                  WorkerState::WaitGet, WorkerState::Get, WorkerState::WaitGet, WorkerState::Get,
                  WorkerState::WaitGet, WorkerState::Get, WorkerState::MoveToSubmit}));
}

TEST_F(DepotTest, WorkersArrivingInOneFrameAreServedInTheirOrder) {
    FillTo(World().missileInfo, 4);
    // Four missiles are exactly enough for the two missile workers. The third worker wants oil and
    // belongs in the other depot's queue.
    TestWorker a(ItemType::Missile, 2), b(ItemType::Missile, 2), oil(ItemType::Oil, 1);
    a.SwitchState(WorkerState::WaitGet);
    b.SwitchState(WorkerState::WaitGet);
    oil.SwitchState(WorkerState::WaitGet);
    a.SwitchState(WorkerState::WaitGet);  // already queued: nothing changes
    EXPECT_EQ(World().missileInfo.WaitList(), (std::vector<WorkerModel*>{&a, &b}));
    EXPECT_EQ(Oil().WaitList(), (std::vector<WorkerModel*>{&oil}));
    EXPECT_EQ(b.state(), WorkerState::WaitGet);
    RunUntil([&] { return a.state() == WorkerState::MoveToSubmit; });
    EXPECT_EQ(a.curCount, 2);
    // The next worker is put into Get in the same frame the first one finishes, but still has
    // nothing: its first item needs an interval of its own.
    EXPECT_EQ(b.state(), WorkerState::Get);
    EXPECT_EQ(b.curCount, 0);
    RunUntil([&] { return b.state() == WorkerState::MoveToSubmit; });
    EXPECT_EQ(b.curCount, 2);
    EXPECT_EQ(World().missileInfo.curCount(), 0);
}

TEST_F(DepotTest, StoppingTheWorldMidServeEndsTheRunAndKeepsTheStock) {
    FillTo(Oil(), 4);
    TestWorker worker(ItemType::Oil, 3);
    worker.SwitchState(WorkerState::WaitGet);
    // Exactly one take interval, so one of the three wanted items has moved when the world stops.
    Worlds().Update(0.1f);
    ASSERT_EQ(worker.curCount, 1);
    ASSERT_TRUE(Oil().isGetting());
    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    EXPECT_TRUE(Oil().WaitList().empty());
    EXPECT_FALSE(Oil().isGetting());
    // Four less the one already handed over. The worker keeps that item, and it is not put back
    // into the stock.
    EXPECT_EQ(Oil().curCount(), 3);
    Step(10);  // a stopped world does not step
    EXPECT_EQ(Oil().curCount(), 3);
    EXPECT_EQ(worker.curCount, 1);
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    // Long enough for one new item, which shows that production goes on after the stop.
    Step(2);
    EXPECT_EQ(Oil().curCount(), 4);
}

TEST_F(DepotTest, AWorkerThatGoesAwayLeavesTheQueueAndTheNextIsServed) {
    FillTo(Oil(), 2);
    // Held by pointer so that it can be destroyed in the middle of being served.
    auto leaving = std::make_unique<TestWorker>(ItemType::Oil, 3);
    TestWorker next(ItemType::Oil, 1);
    leaving->SwitchState(WorkerState::WaitGet);
    next.SwitchState(WorkerState::WaitGet);
    Worlds().Update(0.1f);
    leaving.reset();
    EXPECT_EQ(Oil().WaitList(), (std::vector<WorkerModel*>{&next}));
    // Destroying the head hands the turn on at once, without a frame in between. One of the two
    // items is left, just what the next worker wants.
    EXPECT_EQ(next.state(), WorkerState::Get);
    RunUntil([&] { return next.state() == WorkerState::MoveToSubmit; });
    // A recycled worker leaves too.
    TestWorker recycled(ItemType::Oil, 5);
    recycled.SwitchState(WorkerState::WaitGet);
    recycled.ResetModel();
    EXPECT_TRUE(Oil().WaitList().empty());
}

TEST_F(DepotTest, LeavingTheWorldEmptiesItsDepotsAndIgnoresWorkersWithoutAnItem) {
    FillTo(Oil(), 5);
    // The worker without an item type must join neither queue. The other wants nine of five items,
    // so it is still being served when the world changes.
    TestWorker nothing(ItemType::None, 2), waiting(ItemType::Oil, 9);
    nothing.SwitchState(WorkerState::WaitGet);
    EXPECT_TRUE(Oil().WaitList().empty());
    EXPECT_TRUE(World().missileInfo.WaitList().empty());
    waiting.SwitchState(WorkerState::WaitGet);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    // Read by ID, because world 1 is no longer the current one after the change.
    const WorldInfo& first = *Worlds().GetWorldInfoFromID(1);
    EXPECT_EQ(first.fuelInfo.curCount(), 0);
    EXPECT_TRUE(first.fuelInfo.WaitList().empty());
    EXPECT_FALSE(first.fuelInfo.isGetting());
}

}  // namespace
