#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/WatchedFields.h"

namespace engine::ui {

// A textured, coloured quad in a graphic's own units. Corners: bottom-left, bottom-right,
// top-right, top-left. A triangle is a quad whose last two corners are the same point.
struct UIQuad {
    Vec2 position[4];
    Vec2 uv[4];
    Vec4 color{1.0f};
    int texture = 0;
};

// What a graphic needs to know to make its quads.
struct GraphicContext {
    Vec4 rect{0.0f};          // own rectangle: x, y of the bottom-left corner, width, height
    float pixelsPerUnit = 1;  // texture pixels that one unit covers on screen, for text
};

// Something drawn in an interface rectangle (an image, a text). Taps stop at the topmost
// graphic that is a raycast target.
class Graphic : public Component, public WatchedFields {
  public:
    static constexpr ComponentKind kKind{"Graphic"};
    using Family = Graphic;

    Vec4 color{1.0f};
    bool raycastTarget = true;

    // Multiplies the colour; buttons tint their graphic while pressed or disabled.
    void SetTint(const Vec4& tint) { tint_ = tint; }
    const Vec4& Tint() const { return tint_; }

    // Appends this frame's quads, colours not yet multiplied by tint or group alpha.
    virtual void AddQuads(const GraphicContext& context, std::vector<UIQuad>& out) = 0;
    // Whether the quads are laid on whole texels from the rectangle's corner (text), so that the
    // corner is worth putting on a whole screen pixel.
    virtual bool SnapsToPixels() const { return false; }

    bool Look() override { return Changed(seen_, std::make_tuple(color, raycastTarget, tint_)); }

  protected:
    Graphic() : Component(kKind) {}
    void OnEnable() override { StartWatching(*this); }
    void OnDisable() override { StopWatching(); }

  private:
    Vec4 tint_{1.0f};
    std::tuple<Vec4, bool, Vec4> seen_;
};

}  // namespace engine::ui
