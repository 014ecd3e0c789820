#pragma once
#include "engine/core/Math.h"

namespace engine {
class Node;
}

// A point of the scene on the 750-unit-wide canvas (origin bottom left) as the main camera shows
// it: viewport x × 750, viewport y × screen height × 750 / screen width, 0. The origin without a
// camera or a screen.
engine::Vec3 CanvasPointOf(const engine::Vec3& world);

// Gold flying from an interface element to the balance: posts ShowFlyCoin with the element's
// place on the 750-unit-wide canvas (origin bottom left) and `icons` coins.
void PostGoldFlight(const engine::Node& from, int icons);
// The same with diamonds.
void PostDiamondFlight(const engine::Node& from, int icons);
