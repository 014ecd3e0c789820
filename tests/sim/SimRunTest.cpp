#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "sim/DeckTiming.h"
#include "sim/SimRun.h"

namespace {

sim::SimOptions Options(sim::StrategyKind strategy, bool ads, double hours) {
    sim::SimOptions options;
    options.strategy = strategy;
    options.ads = ads;
    options.hours = hours;
    options.seed = 7;
    options.sampleSeconds = 300;
    options.playMinutes = 30;
    options.awayMinutes = 60;
    options.assetsDir = FLIGHTDECK_ASSETS_DIR;
    return options;
}

std::string Csv(const sim::SimOptions& options) {
    std::ostringstream csv;
    sim::RunSim(options, csv);
    return csv.str();
}

// A fixed seed plays the same game: the same CSV, row for row, with breaks and without ads too.
TEST(SimRun, SameSeedSameCsv) {
    for (bool ads : {true, false}) {
        sim::SimOptions options = Options(sim::StrategyKind::Greedy, ads, 3);
        std::string first = Csv(options);
        EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 30);
        EXPECT_EQ(first, Csv(options)) << "ads " << ads;
    }
}

// The run makes progress: income grows, the worlds and the breaks show in the rows.
TEST(SimRun, GreedyProgresses) {
    std::ostringstream csv;
    sim::SimSummary summary = sim::RunSim(Options(sim::StrategyKind::Greedy, true, 4), csv);
    EXPECT_GT(summary.earned, 1e6);
    EXPECT_GE(summary.world, 2);
    EXPECT_NE(csv.str().find("world 2 unlocked"), std::string::npos);
    EXPECT_NE(csv.str().find("away 1 h"), std::string::npos);
}

// Both modes choose on whole seconds of play, and the fast mode replaying the full mode's
// purchases makes each of them at the same tick, on the same offer.
TEST(SimRun, ReplayBuysTheSameAtTheSameTicks) {
    sim::SimOptions options = Options(sim::StrategyKind::Greedy, true, 0.25);
    options.playMinutes = 0;
    options.full = true;
    std::ostringstream csv;
    sim::SimSummary full = sim::RunSim(options, csv);
    ASSERT_GT(full.purchases.size(), 20u);
    options.full = false;
    options.replay = &full.purchases;
    sim::SimSummary fast = sim::RunSim(options, csv);
    ASSERT_EQ(fast.purchases.size(), full.purchases.size());
    for (size_t i = 0; i < full.purchases.size(); ++i) {
        EXPECT_EQ(full.purchases[i].at, std::floor(full.purchases[i].at)) << i;
        EXPECT_EQ(fast.purchases[i].at, full.purchases[i].at) << i;
        EXPECT_EQ(fast.purchases[i].offer, full.purchases[i].offer) << i;
    }
}

// The timing model of a deck: more flyways, workers or queue room never slow it down, and a
// strip whose flyway is missing sends nothing.
TEST(DeckTiming, PaceFollowsTheDeck) {
    sim::DeckLayout layout;
    layout.strips[0] = {{0, 50, -155}, {0, 0, -65}, {0, 0, -40}, {0, 0, -13}, {0, 0, -30}};
    layout.mid = {10, 0, -20};
    for (int f = 0; f < 3; ++f)
        layout.flyways[f] = {{20.0f + 8 * f, 0, -10},
                             {20.0f + 8 * f, 0, 0},
                             {20.0f + 8 * f, 0, 20},
                             {18.0f + 8 * f, 0, 0}};
    for (int w = 0; w < 4; ++w) {
        layout.workerWait.push_back({-3.0f * w, 0, 5});
        layout.oilNav.push_back({-10, 0, 10.0f + w});
        layout.missileNav.push_back({-10, 0, -10.0f - w});
    }
    auto pace = [&](int flyways, int workers, int showStep) {
        sim::DeckSetup setup;
        setup.strips.push_back({0, 0, showStep, 1.0f});
        for (int f = 0; f < flyways; ++f)
            setup.flyways.push_back({f, 1.0f});
        setup.workers = workers;
        setup.workerCapacity = 2;
        setup.depotCreateMul = 1.8f;
        return sim::MeasurePace(layout, setup, 3).departuresPerSecond[0];
    };
    double base = pace(1, 1, 1);
    EXPECT_GT(base, 0.0);
    EXPECT_EQ(pace(0, 1, 1), 0.0);
    EXPECT_EQ(pace(1, 0, 1), 0.0);
    EXPECT_GE(pace(2, 2, 3), base);
    // A plane is made every 15 s at most.
    EXPECT_LE(pace(3, 4, 5), 1.0 / 15.0 + 1e-9);
}

}  // namespace

// The greedy player fights the campaign: its level shows in the rows, and the diamonds its pots
// gave, less the levels' prices, are counted under their source, every source adding up to the
// purse.
TEST(SimRun, GreedyFightsTheCampaign) {
    std::istringstream csv(Csv(Options(sim::StrategyKind::Greedy, true, 1)));
    std::string line, cell;
    std::getline(csv, line);
    std::vector<std::string> names;
    for (std::istringstream head(line); std::getline(head, cell, ',');)
        names.push_back(cell);
    double level = 0, campaignDiamonds = 0;
    while (std::getline(csv, line)) {
        std::map<std::string, std::string> row;
        std::istringstream cells(line);
        for (const auto& name : names)
            if (std::getline(cells, cell, ',')) row[name] = cell;
        double sources = 0;
        for (const char* source : {"play", "offline", "choices", "campaign"})
            sources += std::stod(row[std::string("diamonds_") + source]);
        EXPECT_DOUBLE_EQ(sources, std::stod(row["diamonds"])) << line;
        level = std::max(level, std::stod(row["campaign_level"]));
        campaignDiamonds = std::max(campaignDiamonds, std::stod(row["diamonds_campaign"]));
    }
    EXPECT_GE(level, 1);
    EXPECT_GT(campaignDiamonds, 0);
}
