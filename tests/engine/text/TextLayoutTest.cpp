#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGlyphs.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// The characters of each line (spaces are not glyphs, so they do not show).
std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::u32string text;
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
            text.push_back(layout.glyphs[static_cast<std::size_t>(i)].codepoint);
        lines.push_back(EncodeUtf8(text));
    }
    return lines;
}

TextLayoutResult Lay(const std::string& text, float width, TextStyle style = {}) {
    FakeGlyphs glyphs;
    style.fontSize = 10;  // letters 5 wide, spaces 2.5
    return LayoutText(DecodeUtf8(text), style, Vec2(width, 1000), glyphs);
}

}  // namespace

// Letters 5 units wide: the width says how many fit on a line.
TEST(TextLayout, WrapsWhereEachScriptAllows) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
        bool overflowed;
    };
    const Case cases[] = {
        {"words", "aaaa bbbb cccc", 45, {"aaaabbbb", "cccc"}, false},
        {"line breaks", "ab\ncd", 500, {"ab", "cd"}, false},
        {"empty line", "a\n\nb", 500, {"a", "", "b"}, false},
        {"long word cut", "aaaaaaaaaa", 25, {"aaaaa", "aaaaa"}, true},
        {"hyphen", "well-known", 30, {"well-", "known"}, false},
        {"Japanese without spaces", "日本語のテキスト", 15, {"日本語", "のテキ", "スト"}, false},
        {"closing mark never starts a line", "日本。語", 10, {"日", "本。", "語"}, false},
        {"opening bracket goes with its word", "日本「語」", 15, {"日本", "「語」"}, false},
        {"Chinese beside Latin", "Go飞机", 10, {"Go", "飞机"}, false},
        {"Thai before a leading vowel", "เกมเล่นสนุก", 20, {"เกม", "เล่นส", "นุก"}, true},
        {"Thai after a closing vowel", "กะทะ", 10, {"กะ", "ทะ"}, false},
        {"Thai vowel stays with its consonant", "กากากา", 7.5f, {"กา", "กา", "กา"}, true},
        {"Thai at a space", "สวัสดี ครับ", 25, {"สวัสดี", "ครับ"}, false},
        {"Korean at spaces", "비행 갑판", 12, {"비행", "갑판"}, false},
    };
    for (const auto& c : cases) {
        TextLayoutResult layout = Lay(c.text, c.width);
        EXPECT_EQ(Lines(layout), c.lines) << c.name;
        EXPECT_EQ(layout.overflowed, c.overflowed) << c.name;
    }
}

TEST(TextLayout, WithoutWrappingOnlyLineBreaksSplit) {
    TextStyle style;
    style.wrap = false;
    TextLayoutResult layout = Lay("aaaa bbbb\ncc", 10, style);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"aaaabbbb", "cc"}));
    EXPECT_FLOAT_EQ(layout.size.x, 42.5f);
}

// "ab" is 10 wide and one 10-unit line high (ascent 8) in a 100 x 50 box.
TEST(TextLayout, AlignsLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        Vec2 firstPen;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 42}},     {TextAnchor::UpperCenter, {45, 42}},
        {TextAnchor::MiddleCenter, {45, 22}}, {TextAnchor::MiddleRight, {90, 22}},
        {TextAnchor::LowerLeft, {0, 2}},      {TextAnchor::LowerRight, {90, 2}},
    };
    FakeGlyphs glyphs;
    for (const auto& c : cases) {
        TextStyle style;
        style.fontSize = 10;
        style.alignment = c.anchor;
        TextLayoutResult layout = LayoutText(U"ab", style, Vec2(100, 50), glyphs);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.firstPen.x, 1e-4) << static_cast<int>(c.anchor);
        EXPECT_NEAR(layout.glyphs[0].pen.y, c.firstPen.y, 1e-4) << static_cast<int>(c.anchor);
        EXPECT_NEAR(layout.glyphs[1].pen.x - layout.glyphs[0].pen.x, 5, 1e-4);
    }
}

TEST(TextLayout, LineSpacingAndTruncation) {
    FakeGlyphs glyphs;
    TextStyle style;
    style.fontSize = 10;
    style.lineSpacing = 2;
    TextLayoutResult spaced = LayoutText(U"a\nb", style, Vec2(100, 100), glyphs);
    // Lines 20 high, the 10-high glyph box centred in each.
    EXPECT_NEAR(spaced.lines[0].baseline, 100 - 5 - 8, 1e-4);
    EXPECT_NEAR(spaced.lines[1].baseline, 100 - 20 - 5 - 8, 1e-4);
    EXPECT_NEAR(spaced.size.y, 40, 1e-4);

    style.lineSpacing = 1;
    style.truncate = true;
    TextLayoutResult cut = LayoutText(U"a\nb\nc", style, Vec2(100, 25), glyphs);
    EXPECT_EQ(Lines(cut), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(cut.overflowed);
}

// Four 4-letter words in a 100 x 30 box: at size 15 they take two lines of 15, at 16 the
// second line no longer fits.
TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    FakeGlyphs glyphs;
    TextStyle style;
    style.fontSize = 40;
    TextLayoutResult layout =
        LayoutTextBestFit(U"aaaa aaaa aaaa aaaa", style, Vec2(100, 30), 5, glyphs);
    EXPECT_FLOAT_EQ(layout.fontSize, 15);
    EXPECT_EQ(layout.lines.size(), 2u);

    TextLayoutResult fits = LayoutTextBestFit(U"aa", style, Vec2(100, 50), 5, glyphs);
    EXPECT_FLOAT_EQ(fits.fontSize, 40);
    TextLayoutResult never =
        LayoutTextBestFit(U"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", style, Vec2(10, 10), 5, glyphs);
    EXPECT_FLOAT_EQ(never.fontSize, 5);
}

// Letters are half an em wide: "aaaa aaaa" is 4.25 ems. In a box 80 wide at size 20 (85 wide) it
// shrinks to 18 on one line; in a box 60 wide not even 80 % (16, 68 wide) fits, so it wraps at
// 16; a text that fits keeps its size.
TEST(TextLayout, ShrinkThenWrapShrinksALittleThenWraps) {
    struct Case {
        float width;
        float fontSize;
        size_t lines;
    };
    const Case cases[] = {{100, 20, 1}, {80, 18, 1}, {60, 16, 2}};
    FakeGlyphs glyphs;
    TextStyle style;
    style.fontSize = 20;
    for (const auto& c : cases) {
        TextLayoutResult layout =
            LayoutTextShrinkThenWrap(U"aaaa aaaa", style, Vec2(c.width, 100), 0.8f, glyphs);
        EXPECT_FLOAT_EQ(layout.fontSize, c.fontSize) << c.width;
        EXPECT_EQ(layout.lines.size(), c.lines) << c.width;
        EXPECT_LE(layout.size.x, c.width) << c.width;
    }
    // Without wrapping it stays on one line at 80 %, too wide.
    style.wrap = false;
    TextLayoutResult oneLine =
        LayoutTextShrinkThenWrap(U"aaaa aaaa", style, Vec2(60, 100), 0.8f, glyphs);
    EXPECT_FLOAT_EQ(oneLine.fontSize, 16);
    EXPECT_EQ(oneLine.lines.size(), 1u);
}

// Without the font's mark stacking, a tone mark over an upper vowel (or before sara am) is
// raised by a fifth of an em so that the two do not overlap.
TEST(TextLayout, ThaiToneMarksClearTheMarkBelowThem) {
    struct Case {
        const char* text;
        char32_t tone;
        float lift;
    };
    const Case cases[] = {{"ท่", U'่', 0}, {"ที่", U'่', 2}, {"น้ำ", U'้', 2}, {"กิ๊ก", U'๊', 2}};
    for (const auto& c : cases) {
        TextLayoutResult layout = Lay(c.text, 500);
        float baseline = layout.lines[0].baseline;
        for (const auto& glyph : layout.glyphs) {
            float expected = glyph.codepoint == c.tone ? c.lift : 0.0f;
            EXPECT_NEAR(glyph.pen.y - baseline, expected, 1e-4) << c.text;
        }
    }
}
