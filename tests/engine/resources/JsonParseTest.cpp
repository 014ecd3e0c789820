#include "engine/resources/JsonParse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"

using engine::ParseJson;
using nlohmann::json;

namespace {

// What nlohmann makes of the text, or a discarded value when it refuses it.
json Reference(std::string_view text) {
    return json::parse(text, nullptr, false);
}

// The same value and the same types all the way down (1 and 1.0 differ).
void ExpectSame(const json& got, const json& want, const std::string& where) {
    ASSERT_EQ(got.type(), want.type()) << where;
    if (got.is_object()) {
        ASSERT_EQ(got.size(), want.size()) << where;
        for (auto it = want.begin(); it != want.end(); ++it) {
            ASSERT_TRUE(got.contains(it.key())) << where << " " << it.key();
            ExpectSame(got[it.key()], it.value(), where + "/" + it.key());
        }
    } else if (got.is_array()) {
        ASSERT_EQ(got.size(), want.size()) << where;
        for (std::size_t i = 0; i < want.size(); ++i)
            ExpectSame(got[i], want[i], where + "/" + std::to_string(i));
    } else {
        ASSERT_EQ(got, want) << where;
    }
}

}  // namespace

// Documents read alike, value types included, and the malformed ones are refused alike.
TEST(ParseJson, ReadsAndRefusesWhatNlohmannDoes) {
    const char* const documents[] = {
        R"({"a": 1, "b": -2, "c": 2.5, "d": 1e3, "e": -0, "f": 0.0, "g": 18446744073709551615})",
        R"({"big": 18446744073709551616, "low": -9223372036854775809, "tiny": 1e-400})",
        R"( [true, false, null, [], {}, [[[]]], "", "x"] )",
        R"({"k": 1, "k": [2], "k": {"last": "wins"}})",
        R"("tab\tquote\"slash\/back\\ \b\f\n\r \u0041\u00e9\u4e2d\ud83d\ude00 \u0000")",
        "\"UTF-8 as it stands: é 中 😀 ไทย\"", "  \n\t\r 42 \n",
        // Refused:
        "", " ", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "[1 2]", "01", "1.", ".5", "1e",
        "+1", "-", "--1", "1e400", "-1e400", "tru", "nul", "[1] x", "\"open", "\"a\x01\"",
        "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xc3\"",
        "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"", "[\"\xe4\xb8\"]",
        "{\"a\":1}}", "nan", "Infinity"};
    for (const char* text : documents) {
        json want = Reference(text);
        json got;
        bool read = ParseJson(text, got);
        ASSERT_EQ(read, !want.is_discarded()) << text;
        if (read) ExpectSame(got, want, text);
    }
}

// Every JSON file the game ships reads the same.
TEST(ParseJson, ReadsEveryAssetAsNlohmannDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FLIGHTDECK_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::string text;
        ASSERT_TRUE(engine::ReadWholeFile(entry.path().string(), text));
        json want = Reference(text);
        json got;
        ASSERT_EQ(ParseJson(text, got), !want.is_discarded()) << entry.path();
        if (!want.is_discarded()) ExpectSame(got, want, entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 100);
}

// Nesting deeper than the limit is refused instead of running out of stack.
TEST(ParseJson, RefusesNestingBeyondTheLimit) {
    json out;
    std::string deep(engine::kMaxJsonDepth, '[');
    deep += std::string(engine::kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deep, out));
    std::string deeper(100000, '[');
    deeper += std::string(100000, ']');
    EXPECT_FALSE(ParseJson(deeper, out));
}
