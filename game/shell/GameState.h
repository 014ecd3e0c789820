#pragma once
#include "engine/core/EnumNames.h"

// Battle is normal play on the carrier deck.
enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

ENUM_NAMES(GameState, {GameState::None, "None"}, {GameState::Loading, "Loading"},
           {GameState::Main, "Main"}, {GameState::Battle, "Battle"},
           {GameState::GameOver, "GameOver"});
