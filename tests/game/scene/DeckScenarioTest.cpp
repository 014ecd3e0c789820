// The deck as a player runs it: taps on the station buttons, then minutes of play, and the books
// must balance: gold, items and pooled objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/LandStripInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/DepotView.h"
#include "scene/FlyView.h"
#include "scene/FuelView.h"
#include "scene/LandStripView.h"
#include "scene/MissileView.h"
#include "scene/PlaneMgr.h"
#include "scene/PlaneProxy.h"
#include "scene/WorkerMgr.h"
#include "scene/WorkerProxy.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"

namespace {

// Listens to the departures: what each paid, and the items it took.
struct Departures {
    Departures() { Send::RegisterMsg(SendType::PlaneFlyOut, this, &Departures::On); }
    ~Departures() { Send::UnregisterMsg(SendType::PlaneFlyOut, this, &Departures::On); }
    void On(const Args& args) {
        const PlaneProxy* plane = args.Object<PlaneProxy>(0);
        ++count;
        pay += WorldMgr::Instance().GetGain(plane->lineIndex) * plane->rankMul;
        items += plane->curOil + plane->curMissile;
        EXPECT_EQ(plane->curOil, plane->oilWantCount);
        EXPECT_EQ(plane->curMissile, plane->missileWantCount);
    }
    int count = 0;
    double pay = 0;
    int items = 0;
};

// Counts the items a depot makes, around its view's own handler.
void CountProduced(DepotInfo& depot, int& produced) {
    auto shown = depot.produceAction;
    depot.produceAction = [shown, &produced] {
        ++produced;
        shown();
    };
}

int ActiveChildren(const engine::Node* holder) {
    int count = 0;
    for (int i = 0; holder && i < holder->ChildCount(); ++i)
        if (holder->Child(i)->ActiveSelf()) ++count;
    return count;
}

class DeckScenario : public DeckFixture {};

}  // namespace

TEST_F(DeckScenario, TenMinutesOfPlayBalanceGoldItemsAndThePool) {
    engine::LogCapture log;
    const double startGold = CurrencyMgr::Instance().Gold();
    Departures departures;
    int produced = 0;
    CountProduced(World().fuelInfo, produced);
    CountProduced(World().missileInfo, produced);
    OpenFirstLines();
    ASSERT_EQ(WorkerMgr::Instance().WorkerList().size(), 1u);

    // Every minute the strip's upgrade is bought when gold covers it, by its button.
    double spent = 0;
    for (int minute = 0; minute < 10; ++minute) {
        RunSeconds(60);
        LandStripInfo& strip = *World().landInfo.GetLineInfo(0);
        if (!strip.CheckCanUpgrade()) continue;
        double cost = strip.GetUpgradeCost();
        int level = strip.Level();
        engine::Node* button =
            StripView(0)->ItemGO()->Find("landingStrip/productLineUI/btnUpgrade");
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(strip.Level(), level + 1) << "minute " << minute;
        spent += cost;
    }

    EXPECT_GE(departures.count, 8);
    EXPECT_GT(spent, 0);
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), startGold - spent + departures.pay, 1e-6);

    // Every item made is in stock, carried, or was delivered to a plane.
    int stock = 0, carried = 0, delivered = departures.items, inFlight = 0;
    for (DepotView* depot : std::vector<DepotView*>{&Deck().Fuel(), &Deck().Missile()})
        stock += ActiveChildren(depot->StockRoot());
    EXPECT_EQ(stock, World().fuelInfo.curCount() + World().missileInfo.curCount());
    for (WorkerProxy* worker : WorkerMgr::Instance().WorkerList()) {
        carried += worker->curCount;
        EXPECT_EQ(ActiveChildren(worker->GetItemRoot()), worker->curCount);
    }
    for (PlaneProxy* plane : PlaneMgr::Instance().PlaneList()) {
        delivered += plane->curOil + plane->curMissile;
        inFlight += ActiveChildren(plane->GetItemRoot());
    }
    EXPECT_GT(produced, 0);
    EXPECT_EQ(produced, stock + carried + delivered);

    // The pool made no more of anything than was in use at once, and what is in use is on deck.
    ObjectPool& pool = ObjectPool::Instance();
    for (const char* name :
         {"plane(Clone)", "worker(Clone)", "oilDrum_1(Clone)", "missile_1(Clone)", "FxEarn(Clone)",
          "landingStrip_1(Clone)", "Flyway(Clone)", "World_1(Clone)"}) {
        ObjectPool::Counts counts = pool.CountsOf(name);
        EXPECT_EQ(counts.created, counts.peakInUse) << name;
        EXPECT_EQ(pool.IdleCount(name), static_cast<size_t>(counts.created - counts.inUse)) << name;
    }
    EXPECT_EQ(pool.CountsOf("oilDrum_1(Clone)").inUse + pool.CountsOf("missile_1(Clone)").inUse,
              stock + carried + inFlight);
    int planesOnDeck = static_cast<int>(PlaneMgr::Instance().PlaneList().size()) +
                       ActiveChildren(Deck().GetFlyPlaneRoot());
    EXPECT_EQ(pool.CountsOf("plane(Clone)").inUse, planesOnDeck);
    EXPECT_EQ(pool.CountsOf("worker(Clone)").inUse, 1);

    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level < engine::LogLevel::Warning) continue;
        EXPECT_NE(entry.message.find("Window"), std::string::npos) << entry.message;
    }
}
