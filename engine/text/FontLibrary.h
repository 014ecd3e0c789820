#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/text/FontFace.h"

namespace engine {

enum class FontStyle { Regular, Bold };
// Chinese, Japanese and Korean share most ideographs but draw some of them differently: the
// region picks which form comes first.
enum class CjkRegion { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// A glyph found for a character: which face of the source, and the glyph's index in it.
struct GlyphRef {
    int face = 0;
    int glyph = 0;
    bool operator==(const GlyphRef&) const = default;
};

// What text layout asks of fonts. The font library answers with real faces; tests can answer
// with made-up metrics.
class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    virtual GlyphRef Find(char32_t codepoint, FontStyle style, CjkRegion region) = 0;
    // In ems.
    virtual float Advance(GlyphRef glyph) = 0;
    virtual float Kerning(GlyphRef left, GlyphRef right) = 0;
    virtual LineMetrics Metrics(FontStyle style) = 0;
};

// The game's fonts: Noto Sans for Latin, Cyrillic, Greek and Vietnamese, Noto Sans Thai, and
// Noto Sans CJK for Chinese, Japanese and Korean, each in regular and bold. A character is drawn
// by the first face of its chain that has it: Latin, Thai, the region's CJK face, the other CJK
// faces, then the same chain in the other weight. Faces load on first use.
class FontLibrary final : public GlyphSource {
  public:
    static FontLibrary& Instance();

    // Folders searched for the font files, in order. The browser build ships subset files under
    // the assets; the desktop reads the Debian packages' files.
    void SetSearchDirectories(std::vector<std::string> directories);
    static std::vector<std::string> DefaultSearchDirectories(const std::string& assetsRoot);

    void SetDefaultRegion(CjkRegion region) { defaultRegion_ = region; }
    CjkRegion DefaultRegion() const { return defaultRegion_; }

    GlyphRef Find(char32_t codepoint, FontStyle style, CjkRegion region) override;
    float Advance(GlyphRef glyph) override;
    float Kerning(GlyphRef left, GlyphRef right) override;
    LineMetrics Metrics(FontStyle style) override;

    // nullptr when the face is not loaded (or not available).
    const FontFace* Face(int face) const;
    // Characters asked for that no face has, for checks that every text can be drawn.
    const std::set<char32_t>& MissingCodepoints() const { return missing_; }
    // Forgets loaded faces and caches.
    void Reset();

    static constexpr int kScripts = 6;  // Latin, Thai, and the four CJK regions
    static constexpr int kFaceCount = 2 * kScripts;

  private:
    FontLibrary();
    const FontFace* Load(int face);
    std::shared_ptr<const FileBytes> ReadFontFile(const std::string& fileName);

    std::vector<std::string> directories_;
    CjkRegion defaultRegion_ = CjkRegion::SimplifiedChinese;
    enum class SlotState : std::uint8_t { NotTried, Loaded, Unavailable };
    std::array<SlotState, kFaceCount> state_{};
    std::array<std::unique_ptr<FontFace>, kFaceCount> faces_{};
    std::unordered_map<std::string, std::shared_ptr<const FileBytes>> files_;
    std::unordered_map<std::uint64_t, GlyphRef> found_;
    std::set<char32_t> missing_;
};

}  // namespace engine

ENUM_NAMES(engine::FontStyle, {engine::FontStyle::Regular, "Regular"},
           {engine::FontStyle::Bold, "Bold"});
ENUM_NAMES(engine::CjkRegion, {engine::CjkRegion::SimplifiedChinese, "SimplifiedChinese"},
           {engine::CjkRegion::TraditionalChinese, "TraditionalChinese"},
           {engine::CjkRegion::Japanese, "Japanese"}, {engine::CjkRegion::Korean, "Korean"});
