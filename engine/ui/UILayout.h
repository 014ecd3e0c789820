#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic where the layout put it, with what the canvas groups and masks above it make of
// it.
struct PlacedGraphic {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    // From the rectangle's own units to screen pixels (screen canvases) or to the world.
    Mat4 matrix{1.0f};
    Vec4 rect{0.0f};  // own rectangle: x, y of the bottom-left corner, width, height
    float alpha = 1;  // the product of the canvas groups' alphas
    bool interactable = true;
    bool blocksRaycasts = true;
    // Screen canvases inside a mask: left, bottom, right, top in screen pixels, possibly empty.
    bool clipped = false;
    Vec4 clip{0.0f};
};

// A root canvas and its graphics, Graphics()[begin, end).
struct PlacedCanvas {
    Canvas* canvas = nullptr;
    bool world = false;
    // Texture pixels one canvas unit covers on screen, for text.
    float pixelsPerUnit = 1;
    std::uint32_t layerBit = 0;
    std::size_t begin = 0, end = 0;
};

// The layout pass: walks every enabled root canvas, fits each RectTransform into its parent's
// rectangle, lets layout groups place their children, and leaves each rectangle its last
// matrix. Run's invariant: Graphics() holds every enabled graphic of every active node under an
// enabled root canvas, in drawing order (screen canvases back to front by layer, sorting order
// and age, then the world canvases in the same order; in each canvas the tree in pre-order and a
// node's graphics in component order, any number of them) but for the graphics that lie wholly
// outside the masks above them: those are neither drawn nor hit.
class UILayout {
  public:
    void Run();
    void Clear();

    const std::vector<PlacedCanvas>& Overlay() const { return overlay_; }
    const std::vector<PlacedCanvas>& World() const { return world_; }
    const std::vector<PlacedGraphic>& Graphics() const { return graphics_; }

  private:
    struct Inherited {
        bool world = false;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Vec4 clip{0.0f};
    };
    void Place(PlacedCanvas& placed, const Mat4& rootMatrix, Vec2 rootPivot);
    void Visit(Node& node, bool isRoot, Vec2 parentSize, Vec2 parentPivot, const Mat4& parentMatrix,
               Inherited inherited);

    std::vector<PlacedCanvas> overlay_, world_;
    std::vector<PlacedGraphic> graphics_;
};

}  // namespace engine::ui
