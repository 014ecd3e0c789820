#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileBytes;

// Vertical metrics in ems (1 = the em square); descent is negative.
struct LineMetrics {
    float ascent = 0.8f;
    float descent = -0.2f;
    float lineGap = 0.0f;
    float LineHeight() const { return ascent - descent + lineGap; }
};

// Coverage of one glyph: one byte a pixel, rows from the top. `left` and `top` place the top-left
// corner relative to the pen position on the baseline, in pixels with y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One face of a TrueType or OpenType (CFF) font file, collections included.
class FontFace {
  public:
    // nullptr (and a log line) when the data holds no usable face at that index.
    static std::unique_ptr<FontFace> FromData(std::shared_ptr<const FileBytes> data, int faceIndex,
                                              std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name_; }
    // 0 (the missing-glyph box) when the face has no glyph for the character.
    int GlyphIndex(char32_t codepoint) const;
    const LineMetrics& Metrics() const { return metrics_; }
    // Horizontal advance and pair kerning, in ems.
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    GlyphBitmap Rasterize(int glyph, float pixelsPerEm) const;

  private:
    struct Impl;
    FontFace(std::unique_ptr<Impl> impl, std::string name);
    std::unique_ptr<Impl> impl_;
    std::string name_;
    LineMetrics metrics_;
};

}  // namespace engine
