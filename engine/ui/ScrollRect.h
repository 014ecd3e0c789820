#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

// Drags its content (a direct child of the viewport) inside the viewport (its own rectangle
// unless set), glides on after a flick and, when elastic, springs back from past the ends.
// Put a RectMask on the viewport to clip what is outside it.
class ScrollRect : public Component {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding
    // Child paths resolved on first use, for templates.
    std::string contentPath;
    std::string viewportPath;

    RectTransform* Content() const;
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0.0f); }
    bool IsDragging() const { return dragging_; }
    // 0 at the bottom (left) end, 1 at the top (right) end; 1 vertically shows the first rows.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop();
    // Moves the content the shortest way that brings `item` (a rectangle inside the content)
    // wholly into view, as far as the content's ends allow; an item larger than the view shows
    // its top (left) end. Reads the places of the last layout.
    void ScrollIntoView(const RectTransform& item);

    // Called by the interface's pointer handling, with pointer positions in the viewport's units.
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag();

    // How far the content lies past the ends (what moving it by this would undo), per axis.
    Vec2 OverscrollOffset() const;

  protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ContentBounds(Vec2& low, Vec2& high) const;
    void ViewBounds(Vec2& low, Vec2& high) const;
    Vec2 OffsetFor(Vec2 contentPosition) const;
    void SetContentPosition(Vec2 position);

    mutable RectTransform* content_ = nullptr;
    mutable RectTransform* viewport_ = nullptr;
    Vec2 velocity_{0.0f};
    bool dragging_ = false;
    Vec2 dragStartPointer_{0.0f};
    Vec2 dragStartContent_{0.0f};
    Vec2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine::ui

ENUM_NAMES(engine::ui::ScrollRect::MovementType,
           {engine::ui::ScrollRect::MovementType::Unrestricted, "Unrestricted"},
           {engine::ui::ScrollRect::MovementType::Elastic, "Elastic"},
           {engine::ui::ScrollRect::MovementType::Clamped, "Clamped"});
