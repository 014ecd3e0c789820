#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "sim/SimRun.h"

namespace {

sim::SimSummary Run(sim::StrategyKind strategy, bool full, const sim::PurchaseLog* replay) {
    sim::SimOptions options;
    options.strategy = strategy;
    options.full = full;
    options.hours = 24;
    options.seed = 3;
    options.sampleSeconds = 3600;
    options.replay = replay;
    options.assetsDir = FLIGHTDECK_ASSETS_DIR;
    std::ostringstream csv;
    return sim::RunSim(options, csv);
}

// Over a simulated day the timing model earns what the real agents earn, within 2 %. A growing
// deck compounds any difference in its purchases' moments, so the fast mode makes the full
// mode's purchases; the idle deck buys nothing and runs on its own.
TEST(SimAgreement, FastEarnsWhatFullEarnsOverADay) {
    const struct {
        sim::StrategyKind strategy;
        bool samePurchases;
    } cases[] = {{sim::StrategyKind::Greedy, true},
                 {sim::StrategyKind::StripsOnly, true},
                 {sim::StrategyKind::Idle, false}};
    for (const auto& c : cases) {
        sim::SimSummary full = Run(c.strategy, true, nullptr);
        sim::SimSummary fast = Run(c.strategy, false, c.samePurchases ? &full.purchases : nullptr);
        ASSERT_GT(full.earned, 0.0) << sim::StrategyName(c.strategy);
        EXPECT_NEAR(fast.earned / full.earned, 1.0, 0.02) << sim::StrategyName(c.strategy);
        EXPECT_EQ(fast.world, full.world) << sim::StrategyName(c.strategy);
    }
}

}  // namespace
