#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"

// The deck's planes and workers replaced by the time each of their legs takes: the same places,
// speeds, queues and depots as the agents, stepped from one event to the next at the frame
// rate's grain. It answers how many planes a strip sends off per second in a given set-up, so
// that a balance run can cover minutes in one step.
namespace sim {

// Where the agents go, in world positions, as the deck scene places them.
struct DeckLayout {
    struct Strip {
        engine::Vec3 spawn, touchDown;
        // Queue slot k stands at slot0 + k * slotStep.
        engine::Vec3 slot0, slotStep;
        engine::Vec3 out;
    };
    struct Flyway {
        engine::Vec3 holder, wait, ready, submit;
    };
    std::map<int, Strip> strips;    // by strip index
    std::map<int, Flyway> flyways;  // by flyway index
    engine::Vec3 mid;
    // By worker index.
    std::vector<engine::Vec3> workerWait, oilNav, missileNav;
};

// What decides the deck's pace: everything else (levels inside a step, gains) only scales pay.
struct DeckSetup {
    struct Strip {
        int index = 0;
        // The planes' line index (the strip's place in its world): the size of their wants.
        int lineIndex = 0;
        int showStep = 1;  // planes of the strip on the deck at most
        float efficiencyMul = 1;
    };
    struct Flyway {
        int index = 0;
        float countMul = 1;
    };
    std::vector<Strip> strips;    // unlocked, by index
    std::vector<Flyway> flyways;  // unlocked, by index
    int workers = 0;
    float workerSpeed = 5;
    int workerCapacity = 1;
    float depotCreateMul = 1;
    bool speedBoost = false;

    bool operator==(const DeckSetup& other) const;
    bool operator<(const DeckSetup& other) const;
};

// How a deck of a given set-up sends its planes off, by strip index.
struct DeckPace {
    // Departures per second once the deck runs steadily.
    std::map<int, double> departuresPerSecond;
    // Seconds from an empty deck to the strip's first departure.
    std::map<int, double> firstDeparture;
};

// Runs the timing model from an empty deck for `warmUp` seconds, then counts departures a minute
// at a time until every strip that sends planes off has sent `departures` and its rate is known
// to `tolerance` (relative standard error), or `longest` seconds have passed.
DeckPace MeasurePace(const DeckLayout& layout, const DeckSetup& setup, std::uint32_t seed,
                     long departures = 64, double tolerance = 0.003, double warmUp = 300,
                     double longest = 7200);

}  // namespace sim
