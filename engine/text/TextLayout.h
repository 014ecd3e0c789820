#pragma once
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    float fontSize = 28.0f;  // the em, in layout units
    FontStyle fontStyle = FontStyle::Regular;
    CjkRegion region = CjkRegion::SimplifiedChinese;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = false;     // drop the lines that do not fit the box's height
    float lineSpacing = 1.0f;  // times the font's line height
};

struct LaidGlyph {
    GlyphRef glyph;
    char32_t codepoint = 0;
    Vec2 pen{0.0f};  // on the baseline, from the box's bottom-left corner
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    float baseline = 0;
};

struct TextLayoutResult {
    float fontSize = 0;
    std::vector<LaidGlyph> glyphs;  // visible characters only (no spaces or line breaks)
    std::vector<TextLine> lines;
    Vec2 size{0.0f};          // widest line, height of all lines
    bool overflowed = false;  // a word wider than the box had to be cut, or lines were dropped
};

// Lays text out in a box of `boxSize` units: lines broken at "\n" and, when wrapping, where the
// script allows (see LineBreak.h), aligned by the anchor.
TextLayoutResult LayoutText(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                            GlyphSource& glyphs);
// The same into `out`, whose memory is reused: laying out again allocates nothing once the
// buffers are big enough.
void LayoutText(std::u32string_view text, const TextStyle& style, Vec2 boxSize, GlyphSource& glyphs,
                TextLayoutResult& out);

// As LayoutText at the largest whole font size in [minSize, style.fontSize] whose lines fit the
// box without cutting a word; the smallest one when none fits.
TextLayoutResult LayoutTextBestFit(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                                   float minSize, GlyphSource& glyphs);
void LayoutTextBestFit(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                       float minSize, GlyphSource& glyphs, TextLayoutResult& out);

// As LayoutText on one line (explicit breaks kept) at the largest whole font size down to
// `minScale` of style.fontSize whose lines fit the box; when none does, at that smallest size
// with the style's own wrapping: shrink a little first, then wrap.
TextLayoutResult LayoutTextShrinkThenWrap(std::u32string_view text, const TextStyle& style,
                                          Vec2 boxSize, float minScale, GlyphSource& glyphs);
void LayoutTextShrinkThenWrap(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                              float minScale, GlyphSource& glyphs, TextLayoutResult& out);

}  // namespace engine

ENUM_NAMES(engine::TextAnchor, {engine::TextAnchor::UpperLeft, "UpperLeft"},
           {engine::TextAnchor::UpperCenter, "UpperCenter"},
           {engine::TextAnchor::UpperRight, "UpperRight"},
           {engine::TextAnchor::MiddleLeft, "MiddleLeft"},
           {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
           {engine::TextAnchor::MiddleRight, "MiddleRight"},
           {engine::TextAnchor::LowerLeft, "LowerLeft"},
           {engine::TextAnchor::LowerCenter, "LowerCenter"},
           {engine::TextAnchor::LowerRight, "LowerRight"});
