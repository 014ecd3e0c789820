#pragma once
#include "shell/SendEnums.h"

namespace engine {
class Node;
}

// Icons flying from an interface element to their balance: posts ShowFlyCoin with the element's
// place on the 750-unit-wide canvas (origin bottom left) and `icons` icons.
void PostFlight(CurrencyType currency, const engine::Node& from, int icons);
// Gold coins.
void PostGoldFlight(const engine::Node& from, int icons);
