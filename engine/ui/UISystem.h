#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/UIDrawLists.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPointer.h"

namespace engine::ui {

// The interface pass, run lazily once a frame: the layout (UILayout) places every canvas's
// rectangles and graphics, the hit records (UIPointer) follow each layout, and the draw lists
// (UIDrawLists) are filled when the renderer's collectors ask for them. Taps lay out without
// drawing when they come first.
class UISystem {
  public:
    static UISystem& Instance();

    // Lays everything out; with `buildMeshes`, also refills the canvases' draw lists.
    void Update(bool buildMeshes);

    // For the renderer: screen canvases back to front, and the world canvases a camera sees.
    void CollectOverlay(std::vector<const DrawList2D*>& out);
    void CollectWorld(const Mat4& viewProjection, std::uint32_t layerMask,
                      std::vector<const DrawList2D*>& out);

    using Hit = UIPointer::Hit;
    // The topmost raycast-target graphic under a screen point (pixels, origin bottom left).
    Hit Raycast(Vec2 screen);
    bool HitsUI(Vec2 screen) { return Raycast(screen).graphic != nullptr; }
    // A screen point in a rectangle's own units (on its plane, for world canvases).
    bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const {
        return UIPointer::ScreenToLocal(rect, screen, local);
    }
    // The centre of a rectangle on the screen (pixels, origin bottom left) in this frame's
    // layout: where a tap on it lands. False when it cannot be seen.
    bool CenterOnScreen(const RectTransform& rect, Vec2& screen);

    // Presses, clicks and drags of the primary pointer; before the scene steps.
    void ProcessPointer();
    // A button or scroll view going away stops taking pointer events.
    void Forget(const Component* component) { pointer_.Forget(component); }
    void Reset();

    // Figures of the last pass, for benchmarks.
    struct Stats {
        int elements = 0;
        int quads = 0;
        int canvasesLaidOut = 0;  // afresh; the others kept their last layout
        int canvasesDrawn = 0;    // draw lists filled afresh
    };
    const Stats& LastStats() const { return stats_; }

  private:
    UISystem() = default;
    void EnsureLaidOut();
    void EnsureDrawn();

    UILayout layout_;
    UIDrawLists drawLists_;
    UIPointer pointer_;
    long long laidOutFrame_ = -1;
    long long drawnFrame_ = -1;
    Stats stats_;
};

}  // namespace engine::ui
