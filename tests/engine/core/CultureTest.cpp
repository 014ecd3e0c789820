/*
 * Pins down how numbers turn into text and back: general, fixed and zero-padded forms on the way
 * out, doubles and whole numbers on the way in. Reading is looser than writing, since it also
 * takes outer spaces, a plus sign and, for doubles, thousands commas. The last test repeats some
 * of this under another C locale, because the text must not depend on it.
 */
#include "engine/core/Culture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace engine::culture;

TEST(Culture, GeneralFormatMatchesTheGameCulture) {
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits are written. The exponent form starts at 1E+15 and below
    // 0.0001, with a sign and at least two exponent digits, so 0.0001 stays plain and 0.00001
    // becomes 1E-05.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {1e100, "1E+100"},
        {9.99999999999999e14, "999999999999999"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

TEST(Culture, ParsesWhatItWritesAndTheCultureForms) {
    for (double value : {0.0, 1.0, -3.75, 1e20, 1.5e20, 123456.789, 1e-7, 6.02214076e23, 1e300}) {
        double back = 0;
        ASSERT_TRUE(TryParseDouble(FormatGeneral(value), back)) << value;
        // Fifteen digits do not hold every double exactly, so the way back may be off by a
        // relative 1e-14. For 0 the tolerance is 0 and the match must be exact.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
    }
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A comma is accepted after a digit but not in front, and an exponent mark needs digits after
    // it.
    const Case cases[] = {
        {" 42 ", true, 42},
        {"1,234.5", true, 1234.5},
        {"+7", true, 7},
        {"-0.5", true, -0.5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"1.5E+20", true, 1.5e20},
        {"12abc", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"1e", false, 0},
        {"1.2.3", false, 0},
        {",5", false, 0},
        {"yes", false, 0},
        {"0.1", true, 0.1},
        {"123456789012345678901234567890", true, 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Culture, IntegersAcceptOnlyWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // 2147483648 is one past the largest int and must fail, not wrap. The smallest int is spelled
    // as a subtraction because 2147483648 itself does not fit an int. Thousands commas are refused
    // here, unlike for doubles.
    const Case cases[] = {{"12", true, 12},         {" -3 ", true, -3},
                          {"+4", true, 4},          {"12abc", false, 0},
                          {"1.5", false, 0},        {"", false, 0},
                          {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
                          {"1,000", false, 0},      {"++1", false, 0}};
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Culture, FixedAndPaddedForms) {
    // The double nearest 2.675 lies slightly below it, so rounding its exact value would give
    // 2.67; the expected text rounds the decimal form. A negative that rounds to zero loses its
    // sign.
    EXPECT_EQ(FormatFixed(2.675, 2), "2.68");
    EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
    EXPECT_EQ(FormatFixed(1.5, 0), "2");
    EXPECT_EQ(FormatFixed(12.3456, 1), "12.3");
    EXPECT_EQ(FormatPadded(7, 4), "0007");
    // The width is a minimum: longer numbers are not cut.
    EXPECT_EQ(FormatPadded(12345, 3), "12345");
}

// A process locale with a decimal comma must not change the game's number text.
TEST(Culture, IndependentOfTheProcessLocale) {
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
    double value = 0;
    EXPECT_EQ(FormatGeneral(1234.5), "1234.5");
    EXPECT_EQ(FormatFixed(0.25, 2), "0.25");
    EXPECT_TRUE(TryParseDouble("0.125", value));
    EXPECT_DOUBLE_EQ(value, 0.125);
    EXPECT_TRUE(TryParseDouble("1.2345678901234567890e-300", value));
    // The locale belongs to the whole process and would leak into later tests. The checks above
    // use EXPECT, which carries on after a failure, so this line is still reached.
    std::setlocale(LC_ALL, "C");
}
