#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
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

// A root canvas and its graphics.
struct PlacedCanvas {
    Canvas* canvas = nullptr;
    bool world = false;
    // Texture pixels one canvas unit covers on screen, for text.
    float pixelsPerUnit = 1;
    std::uint32_t layerBit = 0;
    // Laid out afresh since its draw list was last filled (UILayout::MarkDrawn).
    bool changed = true;
    std::span<const PlacedGraphic> graphics;
    std::uint64_t changeStamp = 0;  // the canvas node's (Node::ChangeStamp) before the layout
};

// The layout pass: walks every enabled root canvas, fits each RectTransform into its parent's
// rectangle, lets layout groups place their children, and leaves each rectangle its last
// matrix. Run's invariant: the placed canvases hold every enabled graphic of every active node
// under an enabled root canvas, in drawing order (screen canvases back to front by layer,
// sorting order and age, then the world canvases in the same order; in each canvas the tree in
// pre-order and a node's graphics in component order, any number of them) but for the graphics
// that lie wholly outside the masks above them: those are neither drawn nor hit.
// A canvas is laid out again only when something under it changed since its last layout (its
// node's change stamp, which the interface components' watched fields feed), when its place or
// density did, or when the screen, the language or the glyph atlas did; otherwise it keeps what
// its last layout made, which is what a fresh layout would make. What the layout writes itself
// (anchored positions, fitted sizes) counts as a change, so a layout that moves things is run
// again until it moves nothing.
class UILayout {
  public:
    void Run();
    void Clear();
    // The placed canvases' draw lists are up to date.
    void MarkDrawn();

    const std::vector<PlacedCanvas>& Overlay() const { return overlay_; }
    const std::vector<PlacedCanvas>& World() const { return world_; }
    // Canvases laid out afresh by the last Run.
    int CanvasesLaidOut() const { return laidOut_; }

  private:
    struct Inherited {
        bool world = false;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Vec4 clip{0.0f};
    };
    // What a canvas's last layout saw and made.
    struct CanvasRecord {
        bool laidOut = false;
        bool drawn = false;
        std::uint64_t seenEpoch = 0;
        long long run = 0;  // the last Run that placed it
        Mat4 rootMatrix{1.0f};
        Vec2 rootPivot{0.0f}, rootSize{0.0f};
        float pixelsPerUnit = 0;
        bool world = false;
        std::vector<PlacedGraphic> graphics;
    };
    // What every canvas's layout and draw list depend on.
    struct Surroundings {
        int width = 0, height = 0;
        int region = -1;
        unsigned glyphGeneration = 0;
        bool operator==(const Surroundings&) const = default;
    };
    void Place(PlacedCanvas& placed, const Mat4& rootMatrix, Vec2 rootPivot, bool everything);
    void Visit(Node& node, bool isRoot, Vec2 parentSize, Vec2 parentPivot, const Mat4& parentMatrix,
               Inherited inherited);

    std::vector<PlacedCanvas> overlay_, world_;
    std::unordered_map<long long, CanvasRecord> records_;  // by Canvas::Order
    std::vector<PlacedGraphic>* out_ = nullptr;
    std::optional<Surroundings> surroundings_;
    const Scene* scene_ = nullptr;
    std::uint64_t epoch_ = 0;
    long long run_ = 0;
    int laidOut_ = 0;
};

}  // namespace engine::ui
