#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Strategy.h"

namespace sim {

// A run's purchases in the order made: the decision tick (seconds of play) and the offer's place
// among the strategy's offers of that moment.
struct Purchased {
    double at = 0;
    int offer = 0;
};
using PurchaseLog = std::vector<Purchased>;

// What a balance run plays.
struct SimOptions {
    // Fast: the deck's agents are replaced by their timing model. Full: the real agents at 60 Hz.
    bool full = false;
    StrategyKind strategy = StrategyKind::Greedy;
    double hours = 24;
    std::uint32_t seed = 1;
    bool ads = true;
    // Fights the campaign when the scripted player's rule says a level is worth it.
    bool campaign = true;
    // Offline breaks: after every `playMinutes` of play the game is away for `awayMinutes`
    // (0: no breaks).
    double playMinutes = 0, awayMinutes = 0;
    // A CSV row every this many simulated seconds.
    double sampleSeconds = 60;
    std::string assetsDir, saveDir;
    // Buys what this log bought, at the same ticks, in place of the strategy's own purchases
    // (its other choices stay): two runs on the same purchases compare their deck's income alone.
    const PurchaseLog* replay = nullptr;
};

// What a run reports besides its CSV.
struct SimSummary {
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    // Gold earned in play (departures, escort pots, offline earnings), not counting what was spent.
    double earned = 0;
    double finalGold = 0;
    int world = 1;
    PurchaseLog purchases;
    // Gold given to replayed purchases that the purse could not pay.
    double lent = 0;
};

// Starts the real game headless on a fresh save, plays it as `options` say and writes the
// progression to `csv`.
SimSummary RunSim(const SimOptions& options, std::ostream& csv);

}  // namespace sim
