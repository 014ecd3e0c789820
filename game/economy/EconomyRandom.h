#pragma once
#include <cstdint>

// The game's chance draws (special plane numbers, plane-change strips, turret animations, the
// battle camera's turn). Seedable so that tests can repeat a draw.
class EconomyRandom {
  public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    static float Range(float minInclusive, float maxInclusive);
    static void Seed(std::uint32_t seed);
};
