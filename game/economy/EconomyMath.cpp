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

}  // namespace

double WorldFactor(int worldIndex) {
    if (worldIndex <= 1) return 1.0;
    if (worldIndex <= kCachedWorlds) return WorldFactors()[worldIndex];
    return std::pow(WORLD_MUL, worldIndex - 1);
}

double Pow10(int exponent) {
    return std::pow(10.0, exponent);
}

double FiniteMoney(double value) {
    if (std::isnan(value)) return 0;
    if (value > MAX_MONEY) return MAX_MONEY;
    if (value < -MAX_MONEY) return -MAX_MONEY;
    return value;
}

}  // namespace economy
