/*
 * Turns decoded text into glyphs placed in a box. A Builder takes the text paragraph by paragraph,
 * measures each character into a shared item list, breaks that list into lines and appends them to
 * the result with pens relative to their own line. Finish then knows the number of lines, so it
 * can truncate, align and move the pens into box coordinates. The fitting functions repeat whole
 * layouts at different font sizes and judge each one with Fits.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreak.h"

namespace engine {
namespace {

// In layout units: keeps float rounding from wrapping or rejecting text that is exactly as large
// as the box.
constexpr float kFitSlack = 0.01f;

// One character of the current paragraph. The advance is already scaled by the font size and
// includes the kerning towards the next character, so the width of a run is a plain sum.
struct Item {
    char32_t codepoint;
    GlyphRef glyph;
    float advance;
    bool space;
};

// Vowel signs drawn above the base. U+0E38 and U+0E39 are left out because they hang below it, out
// of a tone mark's way.
bool IsThaiUpperVowel(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47;
}
bool IsThaiToneMark(char32_t c) {
    return c >= 0x0E48 && c <= 0x0E4C;
}

class Builder {
  public:
    Builder(const TextStyle& style, Vec2 box, GlyphSource& glyphs, std::vector<Item>& items,
            TextLayoutResult& result)
        : style_(style), box_(box), glyphs_(glyphs), items_(items), result_(result) {
        result_.fontSize = style.fontSize;
        result_.glyphs.clear();
        result_.lines.clear();
        result_.size = Vec2(0.0f);
        result_.overflowed = false;
    }

    void Paragraph(std::u32string_view text) {
        items_.clear();
        GlyphRef previous{-1, 0};
        for (char32_t c : text) {
            // Dropping it makes "\r\n" break a line just as "\n" does.
            if (c == U'\r') continue;
            bool space = IsBreakingSpace(c);
            // Tabs and ideographic spaces borrow the plain space's glyph, while the item keeps the
            // real codepoint for the break rules.
            GlyphRef glyph =
                glyphs_.Find(c == U'\t' || c == 0x3000 ? U' ' : c, style_.fontStyle, style_.region);
            float advance = c == 0x200B ? 0.0f : glyphs_.Advance(glyph);
            if (c == 0x3000) advance *= 2.0f;  // the ideographic space is one em wide
            // Kerning widens or narrows the glyph on the left of the pair.
            if (!items_.empty() && previous.face == glyph.face)
                items_.back().advance += glyphs_.Kerning(previous, glyph) * style_.fontSize;
            items_.push_back({c, glyph, advance * style_.fontSize, space});
            previous = glyph;
        }
        BreakLines();
    }

    // Runs once, after the last paragraph: offsets are added onto the pens, so a second call would
    // shift the glyphs again.
    void Finish() {
        LineMetrics metrics = glyphs_.Metrics(style_.fontStyle);
        float glyphHeight = (metrics.ascent - metrics.descent) * style_.fontSize;
        float lineHeight = metrics.LineHeight() * style_.fontSize * style_.lineSpacing;
        if (style_.truncate) {
            auto fitting = static_cast<std::size_t>(
                std::floor((box_.y + kFitSlack) / std::max(lineHeight, 0.001f)));
            if (fitting < result_.lines.size()) {
                result_.overflowed = true;
                // Glyphs are stored in line order, so cutting after the last kept line removes
                // exactly the glyphs of the dropped ones.
                int keptGlyphs = fitting == 0 ? 0
                                              : result_.lines[fitting - 1].firstGlyph +
                                                    result_.lines[fitting - 1].glyphCount;
                result_.lines.resize(fitting);
                result_.glyphs.resize(static_cast<std::size_t>(keptGlyphs));
            }
        }
        float blockHeight = lineHeight * static_cast<float>(result_.lines.size());
        // Relies on TextAnchor listing three columns per row: MiddleRight is 5, which gives row 1
        // and column 2.
        int row = static_cast<int>(style_.alignment) / 3;
        int column = static_cast<int>(style_.alignment) % 3;
        // y grows upwards from the box's bottom. A block 60 high centred in a box of 100 has its
        // top at 80, with 20 free above and below.
        float top = row == 0 ? box_.y : row == 1 ? (box_.y + blockHeight) * 0.5f : blockHeight;
        float widest = 0;
        for (std::size_t index = 0; index < result_.lines.size(); ++index) {
            TextLine& line = result_.lines[index];
            float lineTop = top - lineHeight * static_cast<float>(index);
            // Splits the spare line height evenly above and below the glyphs: with a line of 30,
            // glyphs 24 high and an ascent of 19, the baseline lies 3 + 19 = 22 under the line's
            // top.
            line.baseline =
                lineTop - (lineHeight - glyphHeight) * 0.5f - metrics.ascent * style_.fontSize;
            // Negative for a centred or right-aligned line wider than the box, which then sticks
            // out on both sides or on the left.
            float left = column == 0   ? 0.0f
                         : column == 1 ? (box_.x - line.width) * 0.5f
                                       : box_.x - line.width;
            for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                auto& glyph = result_.glyphs[static_cast<std::size_t>(g)];
                glyph.pen.x += left;
                // Added, not assigned, to keep the lift EmitLine gave to tone marks.
                glyph.pen.y += line.baseline;
            }
            widest = std::max(widest, line.width);
        }
        result_.size = Vec2(widest, blockHeight);
    }

  private:
    // Greedy: remembers the latest break opportunity and goes back to it once a visible character
    // would pass the box's width. An empty paragraph still emits a line without glyphs, so blank
    // lines take up height.
    void BreakLines() {
        const int count = static_cast<int>(items_.size());
        int lineStart = 0;
        int breakAt = -1;  // where the next line would start at the latest break opportunity
        float x = 0;
        for (int i = 0; i < count; ++i) {
            const Item& item = items_[static_cast<std::size_t>(i)];
            // Spaces widen the line but do not wrap it themselves, since EmitLine trims those left
            // at its end.
            if (item.space) {
                breakAt = i + 1;
                x += item.advance;
                continue;
            }
            if (i > lineStart && !items_[static_cast<std::size_t>(i - 1)].space &&
                MayBreakBetween(items_[static_cast<std::size_t>(i - 1)].codepoint, item.codepoint))
                breakAt = i;
            // With characters 10 wide and a box of 50, "abc def" reaches 50 after "d". The "e"
            // does not fit, so "abc" is emitted, "d" starts the next line and x restarts at 10.
            if (style_.wrap && i > lineStart && x + item.advance > box_.x + kFitSlack) {
                int next = breakAt > lineStart ? breakAt : CutWord(lineStart, i);
                // If nothing can be split off, the line is left to run past the box, as an empty
                // line would bring no progress.
                if (next > lineStart) {
                    EmitLine(lineStart, next);
                    lineStart = next;
                    while (lineStart < i && items_[static_cast<std::size_t>(lineStart)].space)
                        ++lineStart;
                    breakAt = -1;
                    x = 0;
                    for (int j = lineStart; j < i; ++j)
                        x += items_[static_cast<std::size_t>(j)].advance;
                }
            }
            x += item.advance;
        }
        EmitLine(lineStart, count);
    }

    // No break opportunity on an over-long line: cut before `at`, moved back so that marks stay
    // with their base character. Returns lineStart when the line is one cluster.
    int CutWord(int lineStart, int at) {
        while (at > lineStart && StaysWithPrevious(items_[static_cast<std::size_t>(at)].codepoint))
            --at;
        if (at > lineStart) result_.overflowed = true;
        return at;
    }

    // Appends the items in [first, end) as one line with its baseline at 0. Spaces inside give no
    // glyph but still move the pen; trailing ones go first, so they do not count in the width used
    // for alignment.
    void EmitLine(int first, int end) {
        while (end > first && items_[static_cast<std::size_t>(end - 1)].space)
            --end;
        TextLine line;
        line.firstGlyph = static_cast<int>(result_.glyphs.size());
        float x = 0;
        char32_t previous = 0;
        for (int i = first; i < end; ++i) {
            const Item& item = items_[static_cast<std::size_t>(i)];
            if (!item.space) {
                LaidGlyph glyph{item.glyph, item.codepoint, Vec2(x, 0)};
                // Without mark stacking a tone mark would sit inside the vowel above its base,
                // or inside the ring of a following sara am.
                bool beforeSaraAm =
                    i + 1 < end && items_[static_cast<std::size_t>(i + 1)].codepoint == 0x0E33;
                if (IsThaiToneMark(item.codepoint) && (IsThaiUpperVowel(previous) || beforeSaraAm))
                    glyph.pen.y += kThaiStackLift * style_.fontSize;
                result_.glyphs.push_back(glyph);
            }
            previous = item.codepoint;
            x += item.advance;
        }
        line.glyphCount = static_cast<int>(result_.glyphs.size()) - line.firstGlyph;
        line.width = x;
        result_.lines.push_back(line);
    }

    // In ems: at font size 30 the mark rises by 6 units.
    static constexpr float kThaiStackLift = 0.2f;

    TextStyle style_;
    Vec2 box_;
    GlyphSource& glyphs_;
    std::vector<Item>& items_;
    TextLayoutResult& result_;
};

}  // namespace

TextLayoutResult LayoutText(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                            GlyphSource& glyphs) {
    TextLayoutResult result;
    LayoutText(text, style, boxSize, glyphs, result);
    return result;
}

// The text after the last "\n" is a paragraph even when empty, so "a\n" gives two lines and empty
// text gives one.
void LayoutText(std::u32string_view text, const TextStyle& style, Vec2 boxSize, GlyphSource& glyphs,
                TextLayoutResult& out) {
    static std::vector<Item> items;  // a paragraph's characters, kept for the next layout
    Builder builder(style, boxSize, glyphs, items, out);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(U'\n', start);
        builder.Paragraph(
            text.substr(start, end == std::u32string_view::npos ? text.npos : end - start));
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    builder.Finish();
}

namespace {

// When wrapping, width is not compared, because a cut word already shows as overflowed. That flag
// also catches lines dropped by truncation, after which the height alone would seem to fit.
bool Fits(const TextLayoutResult& layout, const TextStyle& style, Vec2 boxSize) {
    return !layout.overflowed && layout.size.y <= boxSize.y + kFitSlack &&
           (style.wrap || layout.size.x <= boxSize.x + kFitSlack);
}

// Into `out`: the layout at the largest whole size in [minSize, style.fontSize] that fits; the
// one at the smallest size when none does.
void LargestFitting(std::u32string_view text, const TextStyle& style, Vec2 boxSize, float minSize,
                    GlyphSource& glyphs, TextLayoutResult& out) {
    TextStyle trial = style;
    LayoutText(text, trial, boxSize, glyphs, out);
    if (Fits(out, style, boxSize)) return;
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = static_cast<int>(std::floor(style.fontSize)) - 1;
    if (high < low) return;
    trial.fontSize = static_cast<float>(low);
    LayoutText(text, trial, boxSize, glyphs, out);
    // The smallest size is tried before searching: if it fails, its layout is already the answer
    // in `out`.
    if (!Fits(out, style, boxSize)) return;
    static TextLayoutResult attempt;  // kept for the next fit
    // Binary search in which `low` always fits and `out` holds its layout. From 20 to 27 the
    // middle is 24; rounding up makes `low` advance even when the two are neighbours.
    while (low < high) {
        int middle = (low + high + 1) / 2;
        trial.fontSize = static_cast<float>(middle);
        LayoutText(text, trial, boxSize, glyphs, attempt);
        if (Fits(attempt, style, boxSize)) {
            low = middle;
            std::swap(out, attempt);
        } else {
            high = middle - 1;
        }
    }
}

}  // namespace

TextLayoutResult LayoutTextBestFit(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                                   float minSize, GlyphSource& glyphs) {
    TextLayoutResult result;
    LargestFitting(text, style, boxSize, minSize, glyphs, result);
    return result;
}

void LayoutTextBestFit(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                       float minSize, GlyphSource& glyphs, TextLayoutResult& out) {
    LargestFitting(text, style, boxSize, minSize, glyphs, out);
}

TextLayoutResult LayoutTextShrinkThenWrap(std::u32string_view text, const TextStyle& style,
                                          Vec2 boxSize, float minScale, GlyphSource& glyphs) {
    TextLayoutResult result;
    LayoutTextShrinkThenWrap(text, style, boxSize, minScale, glyphs, result);
    return result;
}

void LayoutTextShrinkThenWrap(std::u32string_view text, const TextStyle& style, Vec2 boxSize,
                              float minScale, GlyphSource& glyphs, TextLayoutResult& out) {
    TextStyle oneLine = style;
    oneLine.wrap = false;
    float minSize = std::max(1.0f, style.fontSize * std::clamp(minScale, 0.0f, 1.0f));
    LargestFitting(text, oneLine, boxSize, minSize, glyphs, out);
    if (Fits(out, oneLine, boxSize) || !style.wrap) return;
    TextStyle wrapped = style;
    // Taken from the failed one-line attempt before the next layout overwrites `out`.
    wrapped.fontSize = out.fontSize;
    LayoutText(text, wrapped, boxSize, glyphs, out);
}

}  // namespace engine
