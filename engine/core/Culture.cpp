/*
 * Turns numbers into text and text into numbers with the same result under every process locale.
 * Formatting gets its digits from PrintNumber: FormatGeneral lays them out itself after Decompose
 * has split them, while FormatFixed rounds first and then prints. Parsing checks the characters by
 * hand and converts only afterwards. The float and int parsers narrow what the double and 64-bit
 * parsers return, and all of them write `out` only on success.
 */
#include "engine/core/Culture.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::culture {
namespace {

// A fixed set of characters, so the process locale has no say in what counts as white space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The C library writes the locale's decimal point; the game always shows ".".
void FixDecimalPoint(std::string& text) {
    // Whatever cannot belong to a number is taken for the separator, so "3,14" becomes "3.14". NaN
    // and infinity must be dealt with before this, or their letters would turn into points.
    for (char& c : text)
        if (!IsDigit(c) && c != '-' && c != '+' && c != 'e' && c != 'E') c = '.';
}

// `value` as printf's "%.*e" or "%.*f" in the C locale writes it, ended by a zero. The library's
// own conversion, where it has one, is several times faster than printf and gives the same text.
void PrintNumber(char* buffer, size_t size, double value, char format, int precision) {
#if defined(__cpp_lib_to_chars)
    auto style = format == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
    // to_chars writes no ending zero, so one byte of the buffer is held back for it.
    auto written = std::to_chars(buffer, buffer + size - 1, value, style, precision);
    if (written.ec == std::errc()) {
        *written.ptr = '\0';
        return;
    }
#endif
    std::snprintf(buffer, size, format == 'e' ? "%.*e" : "%.*f", precision, value);
}

// Decimal digits and exponent of `value` rounded to `digits` significant digits:
// value = 0.d1d2d3... * 10^(exponent + 1), with trailing zeros removed.
void Decompose(double value, int digits, std::string& mantissa, int& exponent) {
    char buffer[64];
    // The precision counts digits after the point, hence one less than `digits`. With 15 digits,
    // 1500 prints as "1.50000000000000e+03" and ends as mantissa "15", exponent 3. Only digits are
    // collected, so the locale's separator does not matter.
    PrintNumber(buffer, sizeof buffer, value, 'e', digits - 1);
    mantissa.clear();
    const char* p = buffer;
    if (*p == '-') ++p;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (IsDigit(*p)) mantissa.push_back(*p);
    exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
}

// Every power up to 1e22 is exact in a double, which the fast path of TryParseDouble relies on.
// The index must stay within 0 to 22.
const double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero has no leading digit to place; negative zero also ends here and loses its sign.
    if (value == 0) return "0";
    if (significantDigits < 1) significantDigits = 1;
    // 17 significant digits are enough to tell any two doubles apart.
    if (significantDigits > 17) significantDigits = 17;

    std::string mantissa;
    int exponent = 0;
    Decompose(value, significantDigits, mantissa, exponent);

    std::string out;
    if (value < 0) out.push_back('-');
    // The exponent is the one after rounding. 0.0001 has exponent -4 and stays in fixed notation;
    // 0.00001 has -5 and becomes "1E-05".
    if (exponent > -5 && exponent < significantDigits) {
        if (exponent < 0) {
            out += "0.";
            // For 0.00012 the exponent is -4, so three zeros go between "0." and the mantissa
            // "12".
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += mantissa;
        } else {
            // 1500 has mantissa "15" and four integer digits, so two zeros are added back. 12.5
            // has "125" and two integer digits, so the point goes after "12".
            size_t integerDigits = static_cast<size_t>(exponent) + 1;
            if (mantissa.size() <= integerDigits) {
                out += mantissa;
                out.append(integerDigits - mantissa.size(), '0');
            } else {
                out.append(mantissa, 0, integerDigits);
                out.push_back('.');
                out.append(mantissa, integerDigits, std::string::npos);
            }
        }
        return out;
    }
    out.push_back(mantissa[0]);
    if (mantissa.size() > 1) {
        out.push_back('.');
        out.append(mantissa, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent shows at least two digits: "E-05", but "E+100".
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
}

std::string FormatFloat(float value) {
    // Seven digits hide the noise that widening brings in: 0.1f is about 0.10000000149 as a double
    // and still prints "0.1".
    return FormatGeneral(static_cast<double>(value), 7);
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // Keeps the index inside kPowersOfTen and the text inside the buffer below.
    if (decimals > 15) decimals = 15;
    // Round half away from zero on the decimal value, as the culture's fixed formats do; the
    // nudge makes 2.675 (stored as 2.67499999...) round the way its text reads.
    double scale = kPowersOfTen[decimals];
    double scaled = std::fabs(value) * scale;
    if (scaled < 1e15) {
        scaled = std::round(scaled * (1 + 8 * std::numeric_limits<double>::epsilon()));
        value = std::copysign(scaled / scale, value);
    }
    // The largest double has 309 integer digits; with a sign, a point and 15 decimals it still
    // fits.
    char buffer[400];
    PrintNumber(buffer, sizeof buffer, value, 'f', decimals);
    std::string out(buffer);
    FixDecimalPoint(out);
    // A small negative value can round to nothing: -0.001 with two decimals prints "-0.00", and
    // the sign is dropped to give "0.00".
    if (out[0] == '-') {
        bool allZero = true;
        for (char c : out)
            if (IsDigit(c) && c != '0') allZero = false;
        if (allZero) out.erase(0, 1);
    }
    return out;
}

std::string FormatPadded(long long value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign is not counted in the width: -5 with three digits gives "-005".
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

bool TryParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (text.empty()) return false;
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, "-Infinity")) {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, "NaN")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }

    size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    // Collect the significant digits once, for both the fast path and the C library.
    std::string digits;
    // "1.25" collects digits "125" with a shift of -2.
    int decimalShift = 0;  // value = digits * 10^(decimalShift + exponent)
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            sawDigit = true;
            // Leading zeros are left out so that the length of `digits` counts significant digits
            // only.
            if (!(digits.empty() && c == '0')) digits.push_back(c);
        } else if (c == ',' && sawDigit) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            sawDigit = true;
            if (!(digits.empty() && text[i] == '0')) digits.push_back(text[i]);
            // Counted even for a dropped zero: "0.05" gives digits "5" and a shift of -2.
            --decimalShift;
        }
    }
    if (!sawDigit) return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return false;
        // The exponent stops growing once it reaches 100000, so it cannot overflow, yet the
        // remaining digits are still consumed.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;

    // Only zeros were read; the exponent cannot change that, and "-0" keeps its sign.
    if (digits.empty()) {
        out = negative ? -0.0 : 0.0;
        return true;
    }
    long totalExponent = exponent + decimalShift;
    // Exact when the digits fit a double's mantissa and the power of ten is exact too.
    if (digits.size() <= 15 && totalExponent >= -22 && totalExponent <= 22) {
        std::uint64_t mantissa = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), mantissa);
        double value = static_cast<double>(mantissa);
        // Both operands are exact, so the result is rounded just once: "1.25" is 125 / 100.
        // Multiplying by 0.01 would bring in that constant's own error.
        value = totalExponent < 0 ? value / kPowersOfTen[-totalExponent]
                                  : value * kPowersOfTen[totalExponent];
        out = negative ? -value : value;
        return true;
    }
    // Written without a decimal point, because strtod expects the locale's one.
    std::string normalized = digits + "e" + std::to_string(totalExponent);
    double value = std::strtod(normalized.c_str(), nullptr);
    out = negative ? -value : value;
    return true;
}

bool TryParseFloat(std::string_view text, float& out) {
    double value = 0;
    if (!TryParseDouble(text, value)) return false;
    out = static_cast<float>(value);
    return true;
}

bool TryParseInt64(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    if (text.empty()) return false;
    // from_chars accepts a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, so "12.5" and "1,000" fail, as does a value
    // beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool TryParseInt(std::string_view text, int& out) {
    std::int64_t value = 0;
    if (!TryParseInt64(text, value)) return false;
    // Checked while still 64 bits wide, so "3000000000" is refused instead of wrapping where int
    // has 32 bits.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace engine::culture
