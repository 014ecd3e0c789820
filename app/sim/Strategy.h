#pragma once
#include <string>
#include <vector>

// How a simulated player spends: the choices, taken through the game's models as its buttons
// take them.
namespace sim {

enum class StrategyKind {
    // The scripted player's choices: collect, go to the highest world, prestige, then the cheapest
    // purchase of all, again and again while gold covers one.
    Greedy,
    // Landing strips, their levels and the worlds only (with the first flyway and the first
    // worker): no escort ships, further flyways or upgrade lines.
    StripsOnly,
    // Only what is free (the first strip and flyway): the deck of a fresh game, left to run.
    Idle,
};

bool ParseStrategy(const std::string& name, StrategyKind& kind);
const char* StrategyName(StrategyKind kind);

// What one round of choices did.
struct Choices {
    double spent = 0;
    // Gold given to a replayed purchase that the purse could not pay.
    double lent = 0;
    double collected = 0;
    int purchases = 0;
    int prestigeSteps = 0;
    int worldUnlocked = 0;  // the world unlocked in this round, 0 for none
    bool worldChange = false;
    // The cheapest offer left, when the round ended on it (NextCost's answer), else -1.
    double nextCost = -1;
};

// One round: everything the strategy takes now. Advertisements grant prestige steps and keep the
// speed and double-gain boosts running while they are allowed. The purchases are the cheapest
// ones, or with `replay` the offers at those places among the strategy's offers, in that order,
// whatever the purse holds. `taken` receives the places of the offers bought. `knownCheapest`:
// the cheapest offer's cost when the caller knows it (nothing was bought since it asked); a purse
// below it looks at no offer.
Choices Choose(StrategyKind kind, bool ads, const std::vector<int>* replay = nullptr,
               std::vector<int>* taken = nullptr, double knownCheapest = 0);

// The cheapest purchase the strategy would make next (0 when none is left).
double NextCost(StrategyKind kind);

}  // namespace sim
