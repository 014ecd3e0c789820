#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBatcher.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class RectTransform;
class ScrollRect;

// The interface pass: walks every canvas, lays rectangles out (anchors, layout groups), fills
// each canvas's draw list and remembers where every raycast-target graphic landed, for taps.
// Runs lazily: the renderer's collectors draw once a frame, taps lay out when they need to.
class UISystem {
  public:
    static UISystem& Instance();

    // Lays everything out; with `buildMeshes`, also refills the canvases' draw lists.
    void Update(bool buildMeshes);

    // For the renderer: screen canvases back to front, and the world canvases a camera sees.
    void CollectOverlay(std::vector<const DrawList2D*>& out);
    void CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                      std::vector<const DrawList2D*>& out);

    struct Hit {
        Node* node = nullptr;
        Graphic* graphic = nullptr;
        bool interactable = false;
    };
    // The topmost raycast-target graphic under a screen point (pixels, origin bottom left):
    // screen canvases front to back, then world canvases through the cameras that draw them.
    Hit Raycast(Vec2 screen);
    bool HitsUI(Vec2 screen) { return Raycast(screen).graphic != nullptr; }
    // A screen point in a rectangle's own units (on its plane, for world canvases).
    bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const;

    // Presses, clicks and drags of the primary pointer; before the scene steps.
    void ProcessPointer();
    // A button or scroll view going away stops taking pointer events.
    void Forget(const Component* component);
    void Reset();

    // Figures of the last pass, for benchmarks.
    struct Stats {
        int elements = 0;
        int quads = 0;
    };
    const Stats& LastStats() const { return stats_; }

    // Pointer travel (canvas units) after which a press on a scroll view becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

  private:
    UISystem() = default;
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
    struct VisitState {
        Canvas* canvas = nullptr;
        bool world = false;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Vec4 clip{0.0f};  // left, bottom, right, top in screen pixels
        float pixelsPerUnit = 1;
    };
    void Visit(Node& node, bool isRoot, Vec2 parentSize, Vec2 parentPivot, const Mat4& parentMatrix,
               VisitState state);
    void Emit(const Mat4& matrix, const Vec4& tint, const VisitState& state,
              const Vec2* snapCorner);
    void EnsureLaidOut();
    void EnsureDrawn();
    bool Contains(const HitRecord& record, Vec2 screen) const;

    std::vector<Canvas*> overlay_, world_;
    std::vector<HitRecord> hits_;
    std::vector<UIQuad> scratch_;
    UIBatcher batcher_;
    bool buildMeshes_ = false;
    long long laidOutFrame_ = -1;
    long long drawnFrame_ = -1;
    Stats stats_;

    Button* pressed_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    bool dragging_ = false;
    Vec2 pressPosition_{0.0f};
};

}  // namespace engine::ui
