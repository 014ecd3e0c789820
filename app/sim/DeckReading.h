#pragma once
#include "sim/DeckTiming.h"

// The timing model's inputs read from the running game: the places from the current world's deck
// scene, the pace-setting values from its models.
namespace sim {

DeckLayout ReadDeckLayout();
// Fills `setup` in place, keeping its lists' room.
void ReadDeckSetup(DeckSetup& setup);

}  // namespace sim
