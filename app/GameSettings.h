#pragma once
#include "engine/app/AppSettings.h"
#include "shell/LocalSave.h"

// What the game's programs call themselves: the window's title, the save's folder and format.
inline const engine::AppSettings kGameSettings{"Flightdeck", "flightdeck", LocalSave::SAVE_FORMAT};
