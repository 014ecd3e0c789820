#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"

namespace engine {

// A rasterised glyph in an atlas page. `uv` is left, bottom, right, top with v = row / height
// (row 0 is the top row of the page image, uploaded first).
struct CachedGlyph {
    int texture = 0;  // 0 for glyphs without pixels (spaces)
    Vec4 uv{0.0f};
    int width = 0;
    int height = 0;
    int left = 0;  // top-left corner relative to the pen on the baseline, pixels, y up
    int top = 0;
};

// Glyphs rasterised on demand at the pixel size they are shown at, packed into atlas textures
// of the texture registry. An outline glyph is the glyph grown by `outline` pixels, drawn
// behind the plain one. When every page is full the cache starts over and bumps Generation, so
// that texts look their glyphs up again.
class GlyphCache {
  public:
    static GlyphCache& Instance();

    const CachedGlyph& Get(GlyphRef glyph, int pixelsPerEm, int outline = 0);
    unsigned Generation() const { return generation_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    void Reset();

    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

  private:
    GlyphCache() = default;
    struct Page;
    bool Place(int width, int height, int& page, int& x, int& y);
    void Clear();

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    unsigned generation_ = 1;
};

// The glyph grown by `radius` pixels with a soft rim, for outlined text.
GlyphBitmap DilateGlyph(const GlyphBitmap& glyph, int radius);

}  // namespace engine
