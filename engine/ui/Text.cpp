/*
 * Lays out a string, turns its glyphs into textured quads and keeps them until something they
 * depend on changes. AddQuads compares a key of settings, rectangle size, pixel density and glyph
 * cache generation, along with the text, and calls Rebuild on a difference. The kept quads are
 * relative to the rectangle's corner, so moving the text only adds a new origin.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

TextStyle Text::Style() const {
    TextStyle style;
    style.fontSize = std::max(fontSize, 1.0f);
    style.fontStyle = fontStyle;
    style.region = region.value_or(FontLibrary::Instance().DefaultRegion());
    style.alignment = alignment;
    style.wrap = wrap;
    style.truncate = truncate;
    style.lineSpacing = lineSpacing;
    return style;
}

Vec2 Text::PreferredSize(float maxWidth) {
    TextStyle style = Style();
    // Without truncation the size counts every line. Neither bestFit nor shrinkToFit is applied
    // here: the text is measured at its full font size.
    style.alignment = TextAnchor::UpperLeft;
    style.truncate = false;
    return LayoutText(DecodeUtf8(text_), style, Vec2(maxWidth, 1e9f), FontLibrary::Instance()).size;
}

// The default region and the glyph generation can change without any field of this text changing,
// so they belong in the key. The rectangle's position is left out, as the quads do not depend on
// it.
Text::Key Text::MakeKey(const GraphicContext& context) const {
    return Key{fontSize,
               lineSpacing,
               minFontSize,
               minShrink,
               outlineWidth,
               fontStyle,
               alignment,
               wrap,
               truncate,
               bestFit,
               shrinkToFit,
               outline,
               shadow,
               region,
               color,
               outlineColor,
               shadowColor,
               shadowOffset,
               Vec2(context.rect.z, context.rect.w),
               context.pixelsPerUnit,
               FontLibrary::Instance().DefaultRegion(),
               GlyphCache::Instance().Generation()};
}

// Chooses the layout in the same order as Rebuild, shrinkToFit before bestFit; the two must stay
// in step. layout_ is left as last drawn.
TextLayoutResult Text::LayoutIn(Vec2 box) const {
    std::u32string codepoints = DecodeUtf8(text_);
    TextStyle style = Style();
    FontLibrary& fonts = FontLibrary::Instance();
    if (shrinkToFit) return LayoutTextShrinkThenWrap(codepoints, style, box, minShrink, fonts);
    if (bestFit) return LayoutTextBestFit(codepoints, style, box, minFontSize, fonts);
    return LayoutText(codepoints, style, box, fonts);
}

void Text::Rebuild(const GraphicContext& context) {
    quads_.clear();
    DecodeUtf8(text_, codepoints_);
    Vec2 box(context.rect.z, context.rect.w);
    TextStyle style = Style();
    FontLibrary& fonts = FontLibrary::Instance();
    if (shrinkToFit)
        LayoutTextShrinkThenWrap(codepoints_, style, box, minShrink, fonts, layout_);
    else if (bestFit)
        LayoutTextBestFit(codepoints_, style, box, minFontSize, fonts, layout_);
    else
        LayoutText(codepoints_, style, box, fonts, layout_);

    float size = layout_.fontSize;
    // Glyphs are rasterised at a whole pixel size, then scaled back to the laid out size: 28 units
    // at 1.44 pixels per unit is 40.32, so 40 pixels and 0.7 units per pixel.
    int pixelsPerEm = std::max(1, static_cast<int>(std::lround(size * context.pixelsPerUnit)));
    float unitsPerPixel = size / static_cast<float>(pixelsPerEm);
    GlyphCache& cache = GlyphCache::Instance();
    auto addGlyph = [&](const LaidGlyph& glyph, int outlinePixels, Vec2 offset, const Vec4& tint) {
        const CachedGlyph& cached = cache.Get(glyph.glyph, pixelsPerEm, outlinePixels);
        // A glyph without a texture adds no quad.
        if (cached.texture == 0) return;
        // On whole texels from the rectangle's corner: with the corner on a whole pixel too, every
        // texel lands on one pixel.
        Vec2 texels =
            glm::round((glyph.pen + offset) / unitsPerPixel) +
            Vec2(static_cast<float>(cached.left), static_cast<float>(cached.top - cached.height));
        // Back from whole texels to units. With y up, top - height above is the bitmap's lower
        // edge.
        Vec2 corner = texels * unitsPerPixel;
        Vec4 rect(corner,
                  Vec2(static_cast<float>(cached.width), static_cast<float>(cached.height)) *
                      unitsPerPixel);
        AddSimpleQuad(rect, cached.uv, tint, cached.texture, quads_);
    };
    // Shadows of the whole text go into the list first, then outlines, then fills, so that a
    // glyph's outline does not come after its neighbour's fill.
    if (shadow)
        for (const auto& glyph : layout_.glyphs)
            addGlyph(glyph, 0, shadowOffset, shadowColor);
    if (outline) {
        // At least one pixel, so a thin outline does not round away: 2 units at 0.2 pixels per
        // unit is 0.4, which becomes 1.
        int outlinePixels =
            std::max(1, static_cast<int>(std::lround(outlineWidth * context.pixelsPerUnit)));
        for (const auto& glyph : layout_.glyphs)
            addGlyph(glyph, outlinePixels, Vec2(0.0f), outlineColor);
    }
    for (const auto& glyph : layout_.glyphs)
        addGlyph(glyph, 0, Vec2(0.0f), color);
}

void Text::AddQuads(const GraphicContext& context, std::vector<UIQuad>& out) {
    Key key = MakeKey(context);
    if (!key_ || !(*key_ == key) || builtText_ != text_) {
        unsigned generation = GlyphCache::Instance().Generation();
        Rebuild(context);
        // The atlas filled up and started over while this text was rasterised: the glyphs placed
        // before that are gone, so place them again.
        if (GlyphCache::Instance().Generation() != generation) Rebuild(context);
        // Made afresh because Rebuild can move the generation on; the key from above would then
        // differ on the next frame and force another rebuild.
        key_ = MakeKey(context);
        builtText_ = text_;
    }
    Vec2 origin(context.rect.x, context.rect.y);
    // Works on a copy, since adding the origin to the kept quads would shift them further on each
    // call.
    for (UIQuad quad : quads_) {
        for (auto& position : quad.position)
            position += origin;
        out.push_back(quad);
    }
}

}  // namespace engine::ui
