#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::DecodeUtf8;
using engine::EncodeUtf8;

namespace {
constexpr char32_t R = engine::kReplacementCharacter;
}

TEST(Utf8, DecodesValidTextOfEveryLength) {
    EXPECT_EQ(DecodeUtf8("Az"), U"Az");
    EXPECT_EQ(DecodeUtf8("\xC3\xA9"), U"é");
    EXPECT_EQ(DecodeUtf8("\xE0\xB8\x81\xE6\x97\xA5"), U"ก日");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x9A\x80"), U"\U0001F680");
    EXPECT_EQ(DecodeUtf8("\xF4\x8F\xBF\xBF"), U"\U0010FFFF");
    EXPECT_EQ(DecodeUtf8(""), U"");
}

// Each malformed sequence becomes one replacement character and the text after it survives.
TEST(Utf8, ReplacesMalformedSequencesWithoutLosingWhatFollows) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\x80z", {U'a', R, U'z'}},                // stray continuation byte
        {"\xC0\xAFz", {R, R, U'z'}},                // overlong '/' (C0 never leads)
        {"\xE0\x80\xAF", {R, R, R}},                // overlong three-byte form
        {"\xED\xA0\x80z", {R, R, R, U'z'}},         // UTF-16 surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},         // past U+10FFFF
        {"\xF5\x80", {R, R}},                       // lead byte that never occurs
        {"\xE2\x82z", {R, U'z'}},                   // cut short, then ASCII
        {"\xE2\x82", {R}},                          // cut short at the end
        {"\xF0\x9F\x9A", {R}},                      // four-byte form cut short
        {"\xC3\xA9\xFF\xC3\xA9", {U'é', R, U'é'}},  // bad byte between good ones
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8, EncodesBackToTheSameBytes) {
    std::string text = "Flight 甲板 ดาดฟ้า \U0001F680 Ğ";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
