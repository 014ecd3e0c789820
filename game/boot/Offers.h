#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// One thing the player can take or buy now, and how a player does it: a tap on its deck button,
// then the model's own step where the game has no button (or window) for it yet.
struct Offer {
    std::string kind;  // "upgrade strip": what the purchases are counted by
    std::string what;  // "world 1 upgrade strip 2 to level 5"
    double cost = 0;
    // The deck button a player taps, asked afresh each frame; empty where there is none.
    std::function<engine::Node*()> button;
    // What the missing button or window would do; run after the tap when that was not enough.
    std::function<void()> byModel;
    // The offer has been taken.
    std::function<bool()> done;
};

// What the game offers now that gold covers, best first, as a greedy player sees it: full pots
// to collect, a higher world already unlocked, prestige steps, then every affordable purchase
// (strips, flyways, escort ships, upgrade lines, the next world) from the cheapest.
std::vector<Offer> AffordableOffers();
