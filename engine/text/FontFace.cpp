/*
 * Wraps stb_truetype for one font face. FromData parses the bytes, derives one scale from font
 * units to ems and stores the vertical metrics with it. The measuring methods multiply raw font
 * units by the same scale, so their results hold at any text size; a pixel size first enters in
 * Rasterize. Glyph arguments are indices from this face's GlyphIndex, not characters.
 */
#include "engine/text/FontFace.h"

#include <stb_truetype.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

struct FontFace::Impl {
    // stbtt_fontinfo points into these bytes without copying them, so they must live as long as
    // info does.
    std::shared_ptr<const FileBytes> data;
    stbtt_fontinfo info{};
    float emScale = 1.0f;  // ems per font unit
};

std::unique_ptr<FontFace> FontFace::FromData(std::shared_ptr<const FileBytes> data, int faceIndex,
                                             std::string name) {
    if (!data || data->View().empty()) return nullptr;
    auto bytes = reinterpret_cast<const unsigned char*>(data->View().data());
    int offset = stbtt_GetFontOffsetForIndex(bytes, faceIndex);
    auto impl = std::make_unique<Impl>();
    // A negative offset means there is no face with this index, and it has to be caught before
    // stbtt_InitFont reads from it.
    if (offset < 0 || !stbtt_InitFont(&impl->info, bytes, offset)) {
        Log::Error("Font " + name + ": no usable face " + std::to_string(faceIndex));
        return nullptr;
    }
    impl->data = std::move(data);
    // 1 / units per em, the scale that maps the em square to one pixel.
    impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    auto face = std::unique_ptr<FontFace>(new FontFace(std::move(impl), std::move(name)));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->impl_->info, &ascent, &descent, &lineGap);
    float scale = face->impl_->emScale;
    face->metrics_ = {ascent * scale, descent * scale, lineGap * scale};
    return face;
}

FontFace::FontFace(std::unique_ptr<Impl> impl, std::string name)
    : impl_(std::move(impl)), name_(std::move(name)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontFace::~FontFace() = default;

int FontFace::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

float FontFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance * impl_->emScale;
}

float FontFace::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) * impl_->emScale;
}

GlyphBitmap FontFace::Rasterize(int glyph, float pixelsPerEm) const {
    GlyphBitmap bitmap;
    // Pixels per font unit: with 1000 units per em and 20 pixels per em this is 0.02, so a shape
    // 700 units tall covers 14 pixels.
    float scale = impl_->emScale * pixelsPerEm;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return bitmap;  // blank glyphs (spaces) have no pixels
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    // stb_truetype counts y downwards from the baseline, so a box starting at y0 = -14 has its top
    // at 14.
    bitmap.top = -y0;
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, bitmap.coverage.data(), bitmap.width, bitmap.height,
                          bitmap.width, scale, scale, glyph);
    return bitmap;
}

}  // namespace engine
