/*
 * Checks how template parameters are read from a JSON object into variables that already hold
 * their defaults. A usable value overwrites the variable, a missing key leaves it alone silently,
 * and an unusable value leaves it alone with one warning. The type of the variable decides which
 * JSON values are usable.
 */
#include "engine/resources/JsonParams.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

enum class Sea { Calm, Rough };

}  // namespace

// Ties each enum value to the text that stands for it in JSON. Text outside this list, such as
// "Storm" below, is refused.
ENUM_NAMES(Sea, {Sea::Calm, "Calm"}, {Sea::Rough, "Rough"});

TEST(JsonParams, ColoursInTheirShapes) {
    struct {
        const char* json;
        bool valid;
        Vec4 color;
    } colours[] = {
        {R"("#FF8000")", true, Vec4(1, 128 / 255.0f, 0, 1)},
        {R"("#00000080")", true, Vec4(0, 0, 0, 128 / 255.0f)},
        {R"("#ff800")", false, {}},
        {R"("FF8000")", false, {}},
        {R"("#GG8000")", false, {}},
        {"[0.5, 0.25, 1]", true, Vec4(0.5f, 0.25f, 1, 1)},
        {"[0.5, 0.25, 1, 0.5]", true, Vec4(0.5f, 0.25f, 1, 0.5f)},
        {"[0.5, \"x\", 1]", false, {}},
        {"7", false, {}},
    };
    // Four different numbers, none of them a likely default, so even a partly written colour would
    // show.
    const Vec4 before(0.1f, 0.2f, 0.3f, 0.4f);
    for (const auto& c : colours) {
        LogCapture log;
        auto object = nlohmann::json::parse(std::string(R"({"color": )") + c.json + "}");
        Vec4 color = before;
        params::ReadColor(object, "color", color);
        EXPECT_EQ(color, c.valid ? c.color : before) << c.json;
        // The three-channel overload accepts the same shapes and drops alpha: "#00000080" reads as
        // plain black.
        Vec3 rgb(before);
        params::ReadColor(object, "color", rgb);
        EXPECT_EQ(rgb, Vec3(c.valid ? c.color : before)) << c.json;
        // Each colour is read twice, once per overload, so a bad one warns twice.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.valid ? 0 : 2) << c.json;
    }
}

TEST(JsonParams, AMissingKeyKeepsTheValueQuietlyAndAWrongKindKeepsItWithAWarning) {
    auto object = nlohmann::json::parse(
        R"({"a": [1, 2, 3], "b": 2, "c": [1, 2], "d": "x", "n": 1.5, "i": 1.5, "sea": "Rough",
            "storm": "Storm", "wave": 3})");
    LogCapture log;
    Vec3 a(0.0f), b(0.0f), missing(9.0f);
    Sea sea = Sea::Calm;
    params::Read(object, "a", a);
    params::Read(object, "b", b);
    params::Read(object, "missing", missing);
    params::Read(object, "sea", sea);
    EXPECT_EQ(a, Vec3(1, 2, 3));
    // A single number fills all three components: 2 becomes (2, 2, 2).
    EXPECT_EQ(b, Vec3(2.0f));
    EXPECT_EQ(missing, Vec3(9.0f));
    EXPECT_EQ(sea, Sea::Rough);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The starting values differ from anything a lenient read would give. For example, whole
    // starts at 3, so cutting 1.5 down to 1 would be noticed.
    Vec3 pair(9.0f);
    float text = 4.0f, fraction = 0;
    int whole = 3;
    bool flag = true;
    std::string name = "kept";
    Sea storm = Sea::Calm, wave = Sea::Calm;
    params::Read(object, "c", pair);
    params::Read(object, "d", text);
    params::Read(object, "i", whole);
    params::Read(object, "n", flag);
    params::Read(object, "n", name);
    params::Read(object, "storm", storm);
    params::Read(object, "wave", wave);
    EXPECT_EQ(pair, Vec3(9.0f));
    EXPECT_EQ(text, 4.0f);
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(flag, true);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(storm, Sea::Calm);
    EXPECT_EQ(wave, Sea::Calm);
    // One warning for each of the seven reads above.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    EXPECT_TRUE(log.Contains("Template parameter storm has no value \"Storm\""));
    EXPECT_TRUE(log.Contains("Template parameter \"wave\" is not a name"));

    // The same key was refused as a bool and as a string, yet it is a good float.
    params::Read(object, "n", fraction);
    EXPECT_FLOAT_EQ(fraction, 1.5f);
}
