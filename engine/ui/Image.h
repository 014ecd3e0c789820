#pragma once
#include <memory>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

// A sprite (or plain colour without one) drawn in its rectangle: stretched, nine-sliced (the
// sprite's border keeps its size, for rounded panels and buttons) or partly filled.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Keeps the sprite's proportions inside the rectangle (simple images).
    bool preserveAspect = false;
    // Scales a sliced sprite's border (a larger corner radius on a large panel).
    float borderScale = 1.0f;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // "Atlas/UI/coin_02", or "UI/coin_02" for short; nothing (a plain colour) when missing.
    void SetSprite(std::string_view path);

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // A sliced or simple image with a fill amount below 1 shows that part of its rectangle too
    // (horizontal and vertical fills), so rounded bars can fill.

    // Makes the rectangle the sprite's size.
    void SetNativeSize();

    void AddQuads(const GraphicContext& context, std::vector<UIQuad>& out) override;

    // A fill that moved by less than a screen pixel along the length it was last drawn at is no
    // change: a slowly filling bar is drawn again only when it shows one pixel more or less.
    bool Look() override {
        bool graphic = Graphic::Look();
        bool image = Changed(
            seen_, std::make_tuple(sprite_.get(), type, fillMethod, fillOrigin, fillClockwise,
                                   preserveAspect, borderScale, ShownFill()));
        return graphic || image;
    }

  private:
    // The fill cut down to whole pixels of its drawn length; the amount itself before the first
    // drawing.
    float ShownFill() const;

    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1.0f;
    float fillPixels_ = 0;  // screen pixels along the fill, as last drawn
    std::tuple<const Sprite*, Type, FillMethod, FillOrigin, bool, bool, float, float> seen_;
};

}  // namespace engine::ui

ENUM_NAMES(engine::ui::Image::Type, {engine::ui::Image::Type::Simple, "Simple"},
           {engine::ui::Image::Type::Sliced, "Sliced"},
           {engine::ui::Image::Type::Filled, "Filled"});
