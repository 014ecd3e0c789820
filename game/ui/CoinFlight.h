#pragma once

namespace engine {
class Node;
}

// Gold flying from an interface element to the balance: posts ShowFlyCoin with the element's
// place on the 750-unit-wide canvas (origin bottom left) and `icons` coins.
void PostGoldFlight(const engine::Node& from, int icons);
// The same with diamonds.
void PostDiamondFlight(const engine::Node& from, int icons);
