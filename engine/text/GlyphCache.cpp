/*
 * Rasterises glyphs on request and packs them into shared texture pages. Get answers from the map
 * when it can; otherwise it draws the glyph, grows it for an outline, asks Place for a spot and
 * copies the pixels in. When Place finds no room, Get empties the pages through Clear and tries
 * once more. Clear and Reset both raise the generation, because texture coordinates handed out
 * earlier no longer match the pages. Fonts are not loaded here, so a glyph's face must already
 * have been loaded by FontLibrary.
 */
#include "engine/text/GlyphCache.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextureRegistry.h"

namespace engine {

// The packer keeps pointers into nodes and into itself, so a Page must not be copied or moved once
// packing has started. That is why pages_ holds it through unique_ptr.
struct GlyphCache::Page {
    int texture = 0;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;

    void StartPacking() {
        // One node per texel of page width lets the packer work with exact widths instead of
        // rounding them up.
        nodes.assign(kPageSize, stbrp_node{});
        stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(),
                          static_cast<int>(nodes.size()));
    }
};

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::Reset() {
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

// Keeps the textures (their ids stay valid) and empties them.
void GlyphCache::Clear() {
    for (auto& page : pages_) {
        Image& image = TextureRegistry::Get(page->texture);
        std::fill(image.rgba.begin(), image.rgba.end(), 0);
        TextureRegistry::MarkChanged(page->texture);
        page->StartPacking();
    }
    glyphs_.clear();
    ++generation_;
}

// Tries the existing pages in order, then adds one if kMaxPages allows. Returns false when there
// is no room or the rectangle is larger than a page; the output arguments are then left unset.
bool GlyphCache::Place(int width, int height, int& page, int& x, int& y) {
    stbrp_rect rect{};
    rect.w = width;
    rect.h = height;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        stbrp_pack_rects(&pages_[i]->packer, &rect, 1);
        if (rect.was_packed) {
            page = static_cast<int>(i);
            x = rect.x;
            y = rect.y;
            return true;
        }
    }
    if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
    auto fresh = std::make_unique<Page>();
    Image image(kPageSize, kPageSize);
    fresh->texture = TextureRegistry::Create(std::move(image), true);
    fresh->StartPacking();
    pages_.push_back(std::move(fresh));
    stbrp_pack_rects(&pages_.back()->packer, &rect, 1);
    if (!rect.was_packed) return false;
    page = static_cast<int>(pages_.size()) - 1;
    x = rect.x;
    y = rect.y;
    return true;
}

// The reference stays valid while other glyphs are added, but Clear and Reset destroy it. A later
// Get may call Clear, so copy the result if it has to outlast the next call.
const CachedGlyph& GlyphCache::Get(GlyphRef glyph, int pixelsPerEm, int outline) {
    // The limits also keep both values inside their key fields, 16 bits for the size and 8 for the
    // outline. Face 1, glyph 5, size 20, outline 2 gives 0x0100000005001402.
    pixelsPerEm = std::clamp(pixelsPerEm, 1, 512);
    outline = std::clamp(outline, 0, 32);
    std::uint64_t key = (static_cast<std::uint64_t>(glyph.face) << 56) |
                        (static_cast<std::uint64_t>(glyph.glyph) << 24) |
                        (static_cast<std::uint64_t>(pixelsPerEm) << 8) |
                        static_cast<std::uint64_t>(outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    CachedGlyph cached;
    const FontFace* face = FontLibrary::Instance().Face(glyph.face);
    GlyphBitmap bitmap;
    if (face) bitmap = face->Rasterize(glyph.glyph, static_cast<float>(pixelsPerEm));
    // A blank glyph has to skip this step: growing it would turn zero width into 2 * outline
    // columns of empty pixels that take up atlas space.
    if (outline > 0 && bitmap.width > 0) bitmap = DilateGlyph(bitmap, outline);
    if (bitmap.width > 0) {
        // One empty texel on each side keeps neighbours out of the filtered edge.
        constexpr int kGap = 1;
        int page = 0, x = 0, y = 0;
        if (!Place(bitmap.width + 2 * kGap, bitmap.height + 2 * kGap, page, x, y)) {
            Clear();
            // The pages are empty now, so a second failure means the glyph exceeds a page. It is
            // stored with texture 0 and no size, which stops later calls from clearing the cache
            // for it again.
            if (!Place(bitmap.width + 2 * kGap, bitmap.height + 2 * kGap, page, x, y))
                return glyphs_.emplace(key, cached).first->second;
        }
        x += kGap;
        y += kGap;
        int texture = pages_[static_cast<std::size_t>(page)]->texture;
        Image& image = TextureRegistry::Get(texture);
        for (int row = 0; row < bitmap.height; ++row)
            for (int column = 0; column < bitmap.width; ++column) {
                std::uint8_t* pixel = image.Pixel(x + column, y + row);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column];
            }
        TextureRegistry::MarkChanged(texture);
        float size = static_cast<float>(kPageSize);
        cached.texture = texture;
        // The gap is left out. A 10 by 12 glyph at x = 1, y = 1 gets 1, 13, 11 and 1, each divided
        // by 1024.
        cached.uv = Vec4(x / size, (y + bitmap.height) / size, (x + bitmap.width) / size, y / size);
    }
    cached.width = bitmap.width;
    cached.height = bitmap.height;
    cached.left = bitmap.left;
    cached.top = bitmap.top;
    return glyphs_.emplace(key, cached).first->second;
}

// Spreads each covered pixel over a disc and keeps the strongest value at each target. The box
// grows on all sides while left and top shift by the radius, so the result stays centred behind
// the plain glyph: radius 2 turns 10 by 12 into 14 by 16.
GlyphBitmap DilateGlyph(const GlyphBitmap& glyph, int radius) {
    GlyphBitmap grown;
    grown.width = glyph.width + 2 * radius;
    grown.height = glyph.height + 2 * radius;
    grown.left = glyph.left - radius;
    grown.top = glyph.top + radius;
    grown.coverage.assign(static_cast<std::size_t>(grown.width) * grown.height, 0);
    // Offsets inside the disc, each with the weight of its distance to the rim.
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disc;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // For radius 1 the centre weighs 1, a side neighbour 0.5 and a diagonal one about
            // 0.09, so a source of 255 spreads as 255, 128 and 22.
            float weight = std::clamp(
                radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0) disc.push_back({dx, dy, weight});
        }
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            float source = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
            if (source == 0) continue;
            for (const Offset& offset : disc) {
                auto& target =
                    grown.coverage[static_cast<std::size_t>(y + radius + offset.dy) * grown.width +
                                   (x + radius + offset.dx)];
                auto value = static_cast<std::uint8_t>(source * offset.weight + 0.5f);
                // Taking the maximum instead of a sum keeps overlapping discs from overflowing the
                // byte.
                target = std::max(target, value);
            }
        }
    return grown;
}

}  // namespace engine
