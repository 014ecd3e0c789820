#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// UTF-8 text in its rectangle: "\n" breaks lines, long lines wrap where their script allows,
// and an outline or a drop shadow keeps it readable over busy art. Glyphs are rasterised at the
// size they cover on screen, so text stays sharp at any screen density.
class Text : public Graphic {
  public:
    float fontSize = 28.0f;
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool truncate = false;  // drop lines that do not fit the rectangle's height
    float lineSpacing = 1.0f;
    // Shrinks the font (down to minFontSize) until the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 10.0f;
    // Too wide for the rectangle, the text first shrinks on one line down to minShrink of its
    // font size, then wraps at that size (when `wrap`). Takes the place of bestFit.
    bool shrinkToFit = false;
    float minShrink = 0.8f;
    // Which forms of shared Chinese, Japanese and Korean characters to prefer; the font
    // library's default when unset.
    std::optional<CjkRegion> region;

    bool outline = false;
    Vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 2.0f;  // units
    bool shadow = false;
    Vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 shadowOffset{2.0f, -2.0f};

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        NoteChanged();
    }

    // Width and height the text takes when laid out no wider than `maxWidth`.
    Vec2 PreferredSize(float maxWidth = 1e9f);
    // The layout of the last drawn frame (lines, glyphs, the font size best fit chose).
    const TextLayoutResult& LastLayout() const { return layout_; }
    // The layout the text gets in a rectangle of `box` units, fitting as it does when drawn.
    TextLayoutResult LayoutIn(Vec2 box) const;

    void AddQuads(const GraphicContext& context, std::vector<UIQuad>& out) override;
    bool SnapsToPixels() const override { return true; }

    bool Look() override {
        bool graphic = Graphic::Look();
        bool text = Changed(
            seen_, std::make_tuple(fontSize, fontStyle, alignment, wrap, truncate, lineSpacing,
                                   bestFit, minFontSize, shrinkToFit, minShrink, region, outline,
                                   outlineColor, outlineWidth, shadow, shadowColor, shadowOffset));
        return graphic || text;
    }

  private:
    // Everything the quads depend on but the text, which is compared with builtText_.
    struct Key {
        float fontSize, lineSpacing, minFontSize, minShrink, outlineWidth;
        FontStyle fontStyle;
        TextAnchor alignment;
        bool wrap, truncate, bestFit, shrinkToFit, outline, shadow;
        std::optional<CjkRegion> region;
        Vec4 color, outlineColor, shadowColor;
        Vec2 shadowOffset, rectSize;
        float pixelsPerUnit;
        CjkRegion defaultRegion;
        unsigned glyphGeneration;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(const GraphicContext& context) const;
    TextStyle Style() const;
    void Rebuild(const GraphicContext& context);

    std::string text_;
    std::optional<Key> key_;
    std::string builtText_;  // the text the quads show
    std::u32string codepoints_;
    TextLayoutResult layout_;
    std::vector<UIQuad> quads_;  // relative to the rectangle's bottom-left corner
    std::tuple<float, FontStyle, TextAnchor, bool, bool, float, bool, float, bool, float,
               std::optional<CjkRegion>, bool, Vec4, float, bool, Vec4, Vec2>
        seen_;
};

}  // namespace engine::ui
