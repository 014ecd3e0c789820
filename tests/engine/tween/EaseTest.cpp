/*
 * Checks the easing curves at known values, at and beyond both ends and for steady growth, then
 * the conversion between curve names and values. The curve tests go through engine::Evaluate,
 * which maps a time fraction to a progress fraction.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;

namespace {

struct KnownPoint {
    Ease ease;
    float t;
    float expected;
};

// Kept by hand: a new curve is covered by the loops below only once it is listed here.
constexpr Ease kAll[] = {Ease::Linear, Ease::InExpo, Ease::OutQuart, Ease::InOutQuad,
                         Ease::OutQuad};

}  // namespace

TEST(Ease, KnownPoints) {
    // Worked from the curve formulas: InExpo at 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125,
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875.
    const KnownPoint cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InExpo, 0.9f, 0.5f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-6f)
            << engine::EnumName(c.ease) << " at " << c.t;
}

TEST(Ease, EndsAreExactClampedAndTheCurvesNeverGoBack) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(engine::EnumName(ease));
        // InExpo's plain formula gives 2^-10 at 0, so an exact zero is a real demand.
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(engine::Evaluate(ease, -3.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 7.0f), 1.0f);
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            float value = engine::Evaluate(ease, i / 100.0f);
            EXPECT_GE(value, previous);
            previous = value;
        }
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease ease : kAll) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(engine::TryParseEnum(engine::EnumName(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    // Differs from the default and from Linear, so a refused parse that still wrote its output
    // would show.
    Ease untouched = Ease::OutQuart;
    EXPECT_FALSE(engine::TryParseEnum("outquad", untouched));
    EXPECT_FALSE(engine::TryParseEnum("", untouched));
    EXPECT_EQ(untouched, Ease::OutQuart);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
