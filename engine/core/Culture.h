#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Number text under the game's one culture, "en-US", whatever the process locale says:
// "." as the decimal separator, "," as the group separator, "E+XX" exponents.
namespace engine::culture {

// General format with at most `significantDigits` significant digits: fixed notation while the
// decimal exponent lies in [-5, significantDigits), exponent form ("1.5E+20", "1E-05") outside.
std::string FormatGeneral(double value, int significantDigits = 15);

// A float's own general form (7 significant digits).
std::string FormatFloat(float value);

// Fixed number of decimals ("0.00" style), rounding half away from zero.
std::string FormatFixed(double value, int decimals);

// Integer with zero padding to at least `minDigits` digits ("0000" style).
std::string FormatPadded(long long value, int minDigits);

// Decimal numbers: optional surrounding white space, a sign, digits with optional "," group
// separators, a fraction and an exponent; also "Infinity", "-Infinity" and "NaN".
bool TryParseDouble(std::string_view text, double& out);
bool TryParseFloat(std::string_view text, float& out);

// Whole numbers: optional surrounding white space and a sign; no separators, no fraction.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);

// Equal but for the case of the letters A to Z.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::culture
