/*
 * Tests the ships, which pay a share of the world's income into a pot at the end of each cycle
 * until the pot is collected. The fixture opens one strip for a known income and leaves the
 * balance at 0, so gold seen later can be traced to the pots. Steps advance the simulated time,
 * while callbacks and messages show what a view would be told.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/EconomyMath.h"
#include "shell/Send.h"

namespace {

class ShipTest : public EconomyFixture {
  protected:
    ShipTest() {
        StartEconomy();
        SetGold(0);
        // Opens on a balance of 0. The income is 140 / 25 = 5.6.
        Strip(0).Unlock(false);  // an income of 5.6 per second
    }
};

TEST_F(ShipTest, EachShipPaysSecondsOfIncomeIntoItsPotOnItsCycle) {
    struct Case {
        int ship;
        float cycle;
        double incomeSeconds;
    };
    const Case cases[] = {{0, 180, 6}, {3, 360, 12}, {6, 540, 18}};
    for (const auto& c : cases) {
        ShipInfo& ship = Ship(c.ship);
        // Sets the state directly, so the ship is neither paid for nor dependent on the ones
        // before it.
        ship.SetState(UnlockState::Unlock);
        EXPECT_FLOAT_EQ(ship.GetCountDuration(), c.cycle / 60);
        // Stops an eighth of a second short of the cycle, a fraction floats hold exactly, to show
        // that the payment comes at its end and not before. Ship 0 then gets 5.6 x 6 = 33.6.
        Step(c.cycle - 0.125f);
        EXPECT_EQ(ship.offsetGain, 0) << c.ship;
        Step(0.125f);
        EXPECT_DOUBLE_EQ(ship.offsetGain, 5.6 * c.incomeSeconds) << c.ship;
        // An uncollected pot keeps adding one payment per cycle.
        Step(c.cycle * 2);
        EXPECT_DOUBLE_EQ(ship.offsetGain, 3 * 5.6 * c.incomeSeconds) << c.ship;
        ship.Collect();
        EXPECT_EQ(ship.offsetGain, 0);
        // Locked again, so that it earns nothing while the next ship's longer cycle is stepped.
        ship.SetState(UnlockState::Lock);
    }
    EXPECT_DOUBLE_EQ(Gold(), 3 * 5.6 * (6 + 12 + 18));
}

TEST_F(ShipTest, TheCycleIsReportedEveryStepAndTurretsChangeTheirAnimation) {
    ShipInfo& ship = Ship(0);
    ship.SetState(UnlockState::Unlock);
    float left = 0, fill = 0;
    int changes = 0;
    ship.refreshGain = [&](float secondsLeft, float fraction) {
        left = secondsLeft;
        fill = fraction;
    };
    ship.changeAnim = [&changes](int index) {
        EXPECT_TRUE(index == 0 || index == 1);
        ++changes;
    };
    Step(45);
    // 45 of 180 seconds leave 135 and fill a quarter.
    EXPECT_FLOAT_EQ(left, 135);
    EXPECT_FLOAT_EQ(fill, 0.25f);
    EXPECT_EQ(changes, 0);  // not a turret
    ship.SetGun(true);
    Step(30);
    EXPECT_EQ(changes, 3);
}

TEST_F(ShipTest, ShipsAreBoughtInTurnAndTheLastOffersNothing) {
    MessageLog messages({SendType::UnlockShip});
    int refreshed = 0, unlocked = 0;
    World().frigateInfo.refreshLine = [&refreshed] { ++refreshed; };
    Ship(6).unlockAction = [&unlocked] { ++unlocked; };
    EXPECT_EQ(Ship(0).State(), UnlockState::WaitUnlock);
    EXPECT_EQ(Ship(1).State(), UnlockState::Lock);
    SetGold(1e3);
    Ship(0).Unlock(false);
    EXPECT_EQ(Ship(1).State(), UnlockState::WaitUnlock);
    // Earned by an advertisement: free.
    Ship(1).Unlock(true);
    // Still the full 1000, so the first ship cost nothing either.
    EXPECT_DOUBLE_EQ(Gold(), 1e3);
    EXPECT_EQ(Ship(2).State(), UnlockState::WaitUnlock);
    // Ship 6 is opened out of turn. Being the last, it has no successor to offer, and ships 3 to 5
    // stay locked.
    Ship(6).Unlock(true);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(refreshed, 3);
    EXPECT_EQ(messages.Last(SendType::UnlockShip).Int(0), 6);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Ship(i).State(), UnlockState::Lock) << i;
}

TEST_F(ShipTest, LeavingTheWorldLosesThePotAndAPotNeverOverflows) {
    ShipInfo& ship = Ship(0);
    ship.SetState(UnlockState::Unlock);
    // With the pot already at the limit, the payment at the end of the cycle must leave it there.
    ship.offsetGain = economy::MAX_MONEY;
    Step(180);
    EXPECT_EQ(ship.offsetGain, economy::MAX_MONEY);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    EXPECT_EQ(ship.offsetGain, 0);
    EXPECT_EQ(ship.gainTimer, 0);
}

}  // namespace
