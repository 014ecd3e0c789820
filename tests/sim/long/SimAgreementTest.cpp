#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimRun.h"

namespace {

sim::SimSummary Play(sim::StrategyKind strategy, double hours, bool full,
                     const sim::PurchaseLog* replay) {
    sim::SimOptions options;
    options.strategy = strategy;
    options.full = full;
    options.hours = hours;
    options.seed = 3;
    // The deck's timing model is what is compared; the campaign's battles and pots are the same
    // code in both modes, and a battle fought a second apart would only add noise.
    options.campaign = false;
    options.sampleSeconds = 3600;
    options.replay = replay;
    options.assetsDir = FLIGHTDECK_ASSETS_DIR;
    std::ostringstream csv;
    return sim::RunSim(options, csv);
}

// The timing model earns what the real agents earn, within 2 %: the idle deck over a simulated
// day on its own, the greedy player's growing deck over its first three worlds on the full mode's
// purchases (on its own, a growing deck compounds any difference in the moments it buys; over a
// whole day its earnings hang on the last minutes' few departures, which spread by several
// percent between two seeds of the full mode itself).
TEST(SimAgreement, FastEarnsWhatFullEarns) {
    const struct {
        sim::StrategyKind strategy;
        double hours;
        bool samePurchases;
    } cases[] = {{sim::StrategyKind::Idle, 24, false}, {sim::StrategyKind::Greedy, 2, true}};
    for (const auto& c : cases) {
        sim::SimSummary full = Play(c.strategy, c.hours, true, nullptr);
        sim::SimSummary fast =
            Play(c.strategy, c.hours, false, c.samePurchases ? &full.purchases : nullptr);
        ASSERT_GT(full.earned, 0.0) << sim::StrategyName(c.strategy);
        EXPECT_NEAR(fast.earned / full.earned, 1.0, 0.02) << sim::StrategyName(c.strategy);
        EXPECT_EQ(fast.world, full.world) << sim::StrategyName(c.strategy);
    }
}

}  // namespace
