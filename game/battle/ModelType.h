#pragma once

// The kind of a battle unit: enemy planes, enemy boats, the enemy boss ship and the player's
// carrier.
enum class ModelType { Plane = 0, Boat = 1, Aircraft = 2, Player = 3 };
