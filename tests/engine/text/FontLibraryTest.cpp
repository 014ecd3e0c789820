/*
 * Looks characters up in the shared FontLibrary and checks which face and glyph answer, then has
 * the shared GlyphCache rasterise glyphs and reads the pixels back through TextureRegistry. A
 * lookup takes a code point, a style and a CJK region and gives a GlyphRef; the cache turns that
 * plus a size and an optional outline into a CachedGlyph on a texture page. Both objects are
 * singletons, so what one test reports or caches is still there for the next one in the same
 * process.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// Face ids: style * 6 + script (Latin, Thai, then the CJK regions in enum order).
int FaceOf(char32_t c, FontStyle style = FontStyle::Regular,
           CjkRegion region = CjkRegion::SimplifiedChinese) {
    return FontLibrary::Instance().Find(c, style, region).face;
}

// Needs a glyph that has a texture. The page corner comes from uv.x and uv.w, the row where the
// glyph's pixel rows start, and only alpha above 128 counts, so a faint edge alone is not ink.
bool HasInk(const CachedGlyph& glyph) {
    const Image& page = TextureRegistry::Get(glyph.texture);
    int x0 = static_cast<int>(glyph.uv.x * page.width),
        y0 = static_cast<int>(glyph.uv.w * page.height);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (page.Pixel(x0 + x, y0 + y)[3] > 128) return true;
    return false;
}

// Characters of a text that no font draws.
std::u32string Missing(std::string_view text) {
    std::u32string missing;
    for (char32_t c : DecodeUtf8(text)) {
        // Control characters such as tabs, or a carriage return that getline leaves on a line,
        // have no shape and would be false alarms.
        if (c < 0x20) continue;
        GlyphRef glyph =
            FontLibrary::Instance().Find(c, FontStyle::Regular, CjkRegion::SimplifiedChinese);
        if (glyph.glyph == 0) missing.push_back(c);
    }
    return missing;
}

}  // namespace

TEST(FontLibrary, EachScriptComesFromItsFaceAndRegionPicksTheCjkForm) {
    EXPECT_EQ(FaceOf(U'A'), 0);
    EXPECT_EQ(FaceOf(U'Ж'), 0);
    EXPECT_EQ(FaceOf(U'ệ'), 0);
    EXPECT_EQ(FaceOf(U'ก'), 1);
    EXPECT_EQ(FaceOf(U'日', FontStyle::Regular, CjkRegion::SimplifiedChinese), 2);
    EXPECT_EQ(FaceOf(U'日', FontStyle::Regular, CjkRegion::TraditionalChinese), 3);
    EXPECT_EQ(FaceOf(U'日', FontStyle::Regular, CjkRegion::Japanese), 4);
    EXPECT_EQ(FaceOf(U'한', FontStyle::Regular, CjkRegion::Korean), 5);
    // Bold is style 1: Latin gives 1 * 6 + 0 = 6 and Thai 1 * 6 + 1 = 7.
    EXPECT_EQ(FaceOf(U'A', FontStyle::Bold), 6);
    EXPECT_EQ(FaceOf(U'ก', FontStyle::Bold), 7);
}

TEST(FontLibrary, ACharacterNoFontHasIsReportedOnce) {
    // Must exist before the first lookup, since the second lookup adds no warning.
    LogCapture log;
    GlyphRef glyph =
        FontLibrary::Instance().Find(0x10FFFD, FontStyle::Regular, CjkRegion::Japanese);
    FontLibrary::Instance().Find(0x10FFFD, FontStyle::Regular, CjkRegion::Japanese);
    EXPECT_EQ(glyph.glyph, 0);
    EXPECT_NE(FontLibrary::Instance().Face(glyph.face), nullptr);  // drawn as the missing-glyph box
    EXPECT_EQ(FontLibrary::Instance().MissingCodepoints().count(0x10FFFD), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(FontLibrary, FifteenLanguagesHaveEveryGlyph) {
    const char* samples[] = {
        "Flight deck: gold 1,234.5 +10% (x2)!",
        "航母甲板：金币不足，请稍后再试。",
        "Flugdeck – Größe über Straße",
        "Cubierta de vuelo: ¡Mejora! ¿Año?",
        "Pont d'envol : « Amélioration » œuvre",
        "Dek penerbangan kapal induk",
        "Ponte di volo: più è già",
        "飛行甲板：ゴールドが足りません。",
        "비행 갑판: 골드가 부족합니다",
        "Convés de voo: ação, coração, três",
        "Полётная палуба: ЁЖЩЪЫЭЮЯ ёжщъыэюя",
        "ดาดฟ้าเครื่องบิน ผู้ที่น้ำปิ่น",
        "Uçuş güvertesi: ğüşıöçİĞÜŞÖÇ",
        "Sàn đáp: Tiếng Việt ẮẰẲẴẶ ổờợừữự",
        "航艦甲板：金幣不足，請稍後再試。",
    };
    for (const char* sample : samples)
        EXPECT_EQ(Missing(sample), U"") << sample;
}

// Every text of the language table (English key and fourteen translations) can be drawn.
TEST(FontLibrary, TheLanguageTableHasEveryGlyph) {
    std::string table;
    // Stops here on a failed read: an empty table would have nothing missing and pass.
    ASSERT_TRUE(ReadWholeFile(std::string(FLIGHTDECK_ASSETS_DIR) + "/refdata/language.txt", table))
        << "the language table is missing";
    std::u32string missing;
    std::istringstream lines(table);
    std::string line;
    // Counts from 1, so the first two lines of the file are left out.
    for (int number = 1; std::getline(lines, line); ++number)
        if (number > 2) missing += Missing(line);
    EXPECT_EQ(missing, U"") << EncodeUtf8(missing);
}

TEST(GlyphCache, RasterisesAtTheRequestedSizeOnce) {
    GlyphRef a =
        FontLibrary::Instance().Find(U'A', FontStyle::Regular, CjkRegion::SimplifiedChinese);
    // A copy, so the later comparisons do not depend on the cache entry; the large one stays a
    // reference because its address is compared below.
    const CachedGlyph small = GlyphCache::Instance().Get(a, 32);
    const CachedGlyph& large = GlyphCache::Instance().Get(a, 64);
    ASSERT_NE(small.texture, 0);
    EXPECT_TRUE(HasInk(small));
    EXPECT_NEAR(large.height, 2 * small.height, 2);
    EXPECT_GT(small.top, 0);  // capitals stand on the baseline
    EXPECT_EQ(&GlyphCache::Instance().Get(a, 64), &large);

    const CachedGlyph& outlined = GlyphCache::Instance().Get(a, 32, 3);
    // An outline of 3 adds 3 pixels on each side, so both dimensions grow by 6 and the left edge
    // moves out by 3.
    EXPECT_EQ(outlined.width, small.width + 6);
    EXPECT_EQ(outlined.height, small.height + 6);
    EXPECT_EQ(outlined.left, small.left - 3);

    GlyphRef space =
        FontLibrary::Instance().Find(U' ', FontStyle::Regular, CjkRegion::SimplifiedChinese);
    // A space has nothing to rasterise, which the cache shows as texture 0.
    EXPECT_EQ(GlyphCache::Instance().Get(space, 32).texture, 0);
}

// Huge glyphs fill every page; the cache then starts over and says so.
TEST(GlyphCache, StartsOverWhenEveryPageIsFull) {
    // Compared relative to this value, as earlier tests may already have moved the counter.
    unsigned generation = GlyphCache::Instance().Generation();
    const char32_t ideographs[] = U"永遠東西南北春夏秋冬風雨雪電龍鳳麟";
    // The view ends at the terminator; looping over the array itself would also look up the final
    // zero.
    for (char32_t c : std::u32string_view(ideographs)) {
        GlyphRef glyph =
            FontLibrary::Instance().Find(c, FontStyle::Regular, CjkRegion::TraditionalChinese);
        const CachedGlyph& cached = GlyphCache::Instance().Get(glyph, 500);
        // Holds for the glyph that triggers the restart too: it still gets a place.
        EXPECT_NE(cached.texture, 0);
    }
    EXPECT_EQ(GlyphCache::Instance().PageCount(), GlyphCache::kMaxPages);
    EXPECT_GT(GlyphCache::Instance().Generation(), generation);
}
