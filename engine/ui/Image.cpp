/*
 * Turns an image's sprite, colour and fill into quads for its rectangle, picking the filled,
 * nine-sliced or stretched geometry. AddQuads also records how many screen pixels the fill spans;
 * Look reads that through ShownFill, so the last drawing decides how large a change of the amount
 * must be to count.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::string_view path) {
    if (path.empty() || !Resources::HasCurrent()) {
        sprite_.reset();
        return;
    }
    std::string full =
        path.substr(0, 6) == "Atlas/" ? std::string(path) : "Atlas/" + std::string(path);
    sprite_ = Resources::Current().LoadAsset<Sprite>(full);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rect = GetNode().GetComponent<RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(0, sprite_->size.x);
        rect->SetSizeWithCurrentAnchors(1, sprite_->size.y);
    }
}

// Over 200 pixels, 0.503 and 0.504 both floor to 100 pixels and give 0.5, so a step between them
// is no change. Drawing itself uses the exact amount.
float Image::ShownFill() const {
    return fillPixels_ > 0 ? std::floor(fillAmount_ * fillPixels_) / fillPixels_ : fillAmount_;
}

void Image::AddQuads(const GraphicContext& context, std::vector<UIQuad>& out) {
    const Vec4& area = context.rect;
    // The end of a radial fill travels along the edge, hence the perimeter.
    float length = fillMethod == FillMethod::Horizontal ? area.z
                   : fillMethod == FillMethod::Vertical ? area.w
                                                        : 2.0f * (area.z + area.w);
    fillPixels_ = std::abs(length) * context.pixelsPerUnit;
    Vec4 uv = sprite_ ? sprite_->uv : Vec4(0, 0, 1, 1);
    int texture = sprite_ ? sprite_->texture : 0;
    Vec4 rect = context.rect;
    // These quads already show only the amount, so returning here keeps the clip below from
    // applying it twice. Proportions and borders play no part on this path.
    if (type == Type::Filled) {
        AddFilledQuads(rect, uv, fillMethod, fillOrigin, fillClockwise, fillAmount_, color, texture,
                       out);
        return;
    }
    std::size_t first = out.size();
    if (type == Type::Sliced && sprite_) {
        AddSlicedQuads(rect, uv, sprite_->size, sprite_->border, borderScale, color, texture, out);
    } else {
        if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
            // A 100×50 sprite in a 200×200 rectangle gets scale 2, so it is drawn 200×100, raised
            // by 50.
            float scale = std::min(rect.z / sprite_->size.x, rect.w / sprite_->size.y);
            Vec2 size = sprite_->size * scale;
            rect = Vec4(rect.x + (rect.z - size.x) * 0.5f, rect.y + (rect.w - size.y) * 0.5f, size);
        }
        AddSimpleQuad(rect, uv, color, texture, out);
    }
    // The cut is a share of the whole rectangle, even when the picture was fitted inside it.
    // Filling 0.25 of a width of 200 from the right shows 50 units, starting at x + 150.
    if (fillAmount_ < 1.0f && fillMethod != FillMethod::Radial360) {
        Vec4 shown = context.rect;
        if (fillMethod == FillMethod::Horizontal) {
            shown.z *= fillAmount_;
            if (fillOrigin == FillOrigin::Right) shown.x += context.rect.z - shown.z;
        } else {
            shown.w *= fillAmount_;
            if (fillOrigin == FillOrigin::Top) shown.y += context.rect.w - shown.w;
        }
        ClipQuads(out, first, shown);
    }
}

}  // namespace engine::ui
