#pragma once

// Figures shared by every price and gain of the economy.
namespace economy {

// Costs and gains of world w are multiplied by WORLD_MUL^(w - 1).
inline constexpr double WORLD_MUL = 1250000.0;

// WORLD_MUL^(worldIndex - 1); 1 for indices below 1.
double WorldFactor(int worldIndex);
// 10^exponent.
double Pow10(int exponent);
// The largest amount kept: the largest double whose 15-digit save text still reads back as a
// finite number.
inline constexpr double MAX_MONEY = 1.79769313486231e308;
// An amount beyond MAX_MONEY (infinity included) stays at MAX_MONEY, and NaN becomes 0, so that
// balances and pots never turn into "inf" or "nan", in the save or on screen.
double FiniteMoney(double value);

}  // namespace economy
