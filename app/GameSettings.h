#pragma once
#include "engine/app/AppSettings.h"

// What the game's programs call themselves: the window's title and the save's folder.
inline const engine::AppSettings kGameSettings{"Flightdeck", "flightdeck"};
