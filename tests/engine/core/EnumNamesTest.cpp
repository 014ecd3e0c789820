/*
 * Maps enum values to names and back through the table that ENUM_NAMES registers for Weather. The
 * first test goes from value to text and back, the second feeds texts straight to the parser.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

namespace {

// Values out of declaration order, with a gap and a value without a name.
enum class Weather { Calm = 2, Storm = 0, Fog = 7, Unnamed = 9 };

}  // namespace

ENUM_NAMES(Weather, {Weather::Calm, "Calm"}, {Weather::Storm, "Storm"}, {Weather::Fog, "Fog"});

TEST(EnumNames, NamesRoundTripAndAValueWithoutANameGivesItsNumber) {
    for (Weather weather : {Weather::Calm, Weather::Storm, Weather::Fog}) {
        // Starts at a value the loop never expects, so a parse that succeeds without writing its
        // result is caught.
        Weather parsed = Weather::Unnamed;
        ASSERT_TRUE(engine::TryParseEnum(engine::EnumName(weather), parsed));
        EXPECT_EQ(parsed, weather);
    }
    EXPECT_EQ(engine::EnumName(Weather::Unnamed), "9");
    // The first entry of the list counts, not the smallest number: Calm is 2, Storm is 0.
    EXPECT_EQ(engine::FirstEnumValue<Weather>(), Weather::Calm);
}

TEST(EnumNames, ParsingIsExactUnlessAskedToIgnoreCase) {
    struct Case {
        const char* text;
        bool ignoreCase;
        bool parsed;
    };
    const Case cases[] = {
        {"Fog", false, true}, {"fog", false, false}, {"fog", true, true},
        {"FOG", true, true},  {"Fo", true, false},   {"Fogs", true, false},
        {"", true, false},    {"9", false, false},   {" Fog", true, false},
    };
    for (const Case& c : cases) {
        Weather out = Weather::Unnamed;
        EXPECT_EQ(engine::TryParseEnum(c.text, out, c.ignoreCase), c.parsed)
            << '"' << c.text << '"';
        // A refused text leaves the caller's value as it was.
        EXPECT_EQ(out, c.parsed ? Weather::Fog : Weather::Unnamed) << '"' << c.text << '"';
    }
}
