#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UILayout.h"

namespace engine {
class Component;
}  // namespace engine

namespace engine::ui {

class Button;
class RectTransform;
class ScrollRect;

// Pointer dispatch: where the layout's raycast targets landed, and the primary pointer's
// presses, clicks and drags on them. Invariants: a tap finds the topmost hit record under it
// (screen canvases front to back, then world canvases through the cameras that draw them, the
// last camera first), never one a mask clips away at that point; only graphics that are raycast
// targets under canvas groups that block raycasts have records. A button clicks when the
// pointer goes down and up on it without being cancelled or dragging a scroll view further than
// kDragThreshold; a pressed button looks pressed only while the pointer stays on it.
class UIPointer {
  public:
    struct Hit {
        Node* node = nullptr;
        Graphic* graphic = nullptr;
        bool interactable = false;
    };

    // Takes the records of a fresh layout.
    void RecordHits(const UILayout& layout);
    Hit Raycast(Vec2 screen) const;
    // A screen point in a rectangle's own units (on its plane, for world canvases), as last laid
    // out.
    static bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local);
    // The other way: where a point in a rectangle's own units lies on the screen (pixels), as
    // last laid out; world canvases through the main camera. False without a camera, or when
    // the point lies behind it.
    static bool LocalToScreen(const RectTransform& rect, Vec2 local, Vec2& screen);
    // The rectangle's left, bottom, right and top on the screen (pixels), as last laid out;
    // false as LocalToScreen is for any of its corners.
    static bool BoundsOnScreen(const RectTransform& rect, Vec4& bounds);

    // One frame of the primary pointer; `raycast` answers for this frame's layout.
    void Process(const std::function<Hit(Vec2)>& raycast);
    // A button or scroll view going away stops taking pointer events.
    void Forget(const Component* component);
    void Reset();

    // Pointer travel (canvas units) after which a press on a scroll view becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

  private:
    struct HitRecord {
        Vec3 corners[4];
        bool world = false;
        std::uint32_t layerBit = 0;
        bool clipped = false;
        Vec4 clip{0.0f};
        Node* node = nullptr;
        Graphic* graphic = nullptr;
        bool interactable = true;
    };
    static bool Contains(const HitRecord& record, Vec2 screen);

    std::vector<HitRecord> hits_;
    Button* pressed_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    bool dragging_ = false;
    Vec2 pressPosition_{0.0f};
};

}  // namespace engine::ui
