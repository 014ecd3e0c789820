#include "economy/EconomyMath.h"

#include <array>
#include <cmath>

namespace economy {
namespace {

// Enough for every world the registry builds; later indices are computed.
constexpr int kCachedWorlds = 64;

const std::array<double, kCachedWorlds + 1>& WorldFactors() {
    static const std::array<double, kCachedWorlds + 1> factors = [] {
        std::array<double, kCachedWorlds + 1> table{};
        for (int w = 0; w <= kCachedWorlds; ++w)
            table[w] = w <= 1 ? 1.0 : std::pow(WORLD_MUL, w - 1);
        return table;
    }();
    return factors;
}

// Every power of ten a double holds, from std::pow itself so that the values are the same.
constexpr int kLowestPower = -323, kHighestPower = 308;

const std::array<double, kHighestPower - kLowestPower + 1>& PowersOfTen() {
    static const std::array<double, kHighestPower - kLowestPower + 1> powers = [] {
        std::array<double, kHighestPower - kLowestPower + 1> table{};
        for (int e = kLowestPower; e <= kHighestPower; ++e)
            table[static_cast<size_t>(e - kLowestPower)] = std::pow(10.0, e);
        return table;
    }();
    return powers;
}

}  // namespace

double WorldFactor(int worldIndex) {
    if (worldIndex <= 1) return 1.0;
    if (worldIndex <= kCachedWorlds) return WorldFactors()[worldIndex];
    return std::pow(WORLD_MUL, worldIndex - 1);
}

double Pow10(int exponent) {
    if (exponent < kLowestPower || exponent > kHighestPower) return std::pow(10.0, exponent);
    return PowersOfTen()[static_cast<size_t>(exponent - kLowestPower)];
}

double FiniteMoney(double value) {
    if (std::isnan(value)) return 0;
    if (value > MAX_MONEY) return MAX_MONEY;
    if (value < -MAX_MONEY) return -MAX_MONEY;
    return value;
}

}  // namespace economy
