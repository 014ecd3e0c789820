#pragma once
#include <cstdint>

// The economy's chance draws (special plane numbers, plane-change strips, turret animations).
// Seedable so that tests can repeat a draw.
class EconomyRandom {
  public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(std::uint32_t seed);
};
