#pragma once
#include "engine/text/FontLibrary.h"

// Glyphs with simple metrics, so that layouts can be checked by hand: every character is half
// an em wide except spaces (a quarter) and the marks drawn on the letter before them (nothing).
class FakeGlyphs : public engine::GlyphSource {
  public:
    engine::GlyphRef Find(char32_t codepoint, engine::FontStyle, engine::CjkRegion) override {
        return {0, static_cast<int>(codepoint)};
    }
    float Advance(engine::GlyphRef glyph) override {
        char32_t c = static_cast<char32_t>(glyph.glyph);
        if (c == U' ') return 0.25f;
        bool mark = (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
                    (c >= 0x0E47 && c <= 0x0E4E);
        return mark ? 0.0f : 0.5f;
    }
    float Kerning(engine::GlyphRef, engine::GlyphRef) override { return 0; }
    engine::LineMetrics Metrics(engine::FontStyle) override { return {0.8f, -0.2f, 0.0f}; }
};
