/*
 * Draws from one Mersenne Twister shared by both Range overloads, created on first use with a
 * random_device seed. Seed restarts its sequence; empty ranges consume nothing from it.
 */
#include "economy/EconomyRandom.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int EconomyRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive - 1 <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float EconomyRandom::Range(float minInclusive, float maxInclusive) {
    // Negated so that a NaN bound also yields minInclusive.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

void EconomyRandom::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}
