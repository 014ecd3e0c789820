#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/WatchedFields.h"

namespace engine::ui {

// A rectangle inside the rectangle of its parent, as interface layouts place things: corners
// anchored to fractions of the parent (anchorMin, anchorMax), grown by sizeDelta, with the pivot
// (a fraction of its own size) at anchoredPosition from the anchors' reference point.
//
// The node's local position stays the one truth for where the rectangle is: anchoredPosition is
// read from it and written to it, so tweens of the local position and of the anchored position
// agree. When the parent's size or the anchors change, the local position follows so that the
// anchored position is kept. Units are canvas units (750 across a screen canvas), y up.
class RectTransform : public Component, public WatchedFields {
  public:
    static constexpr ComponentKind kKind{"RectTransform"};
    using Family = RectTransform;
    RectTransform() : Component(kKind) {}

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.0f};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    // Stretches or shrinks so that the size along an axis (0 x, 1 y) is `size` whatever the
    // anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Width and height.
    Vec2 Size() const;
    // The rectangle in the node's own space, relative to the pivot: x, y of the bottom-left
    // corner, width, height.
    Vec4 LocalRect() const;

    // Anchors and pivot in one go (the usual presets).
    void SetAnchors(Vec2 min, Vec2 max, Vec2 newPivot);
    // Fills the parent exactly.
    void Stretch();
    // Where the first layout puts the rectangle, for components made before their node is laid
    // out (templates).
    void SetInitialAnchoredPosition(Vec2 position) { initialPosition_ = position; }

    // The rectangle of the parent, or nullptr at the root of an interface tree.
    RectTransform* ParentRect() const;

    // For the interface pass, which walks down the tree and knows the parent's size and pivot.
    Vec2 SizeIn(Vec2 parentSize) const;
    void SyncWithParent(Vec2 parentSize, Vec2 parentPivot) const;
    // Set by the interface pass: from local units to screen pixels (screen canvases) or to the
    // world (world canvases), as last drawn.
    const Mat4& LastMatrix() const { return lastMatrix_; }
    bool LastInWorld() const { return lastInWorld_; }
    void SetLastMatrix(const Mat4& matrix, bool inWorld) {
        lastMatrix_ = matrix;
        lastInWorld_ = inWorld;
    }

    bool Look() override {
        return Changed(seen_, std::make_tuple(anchorMin, anchorMax, pivot, sizeDelta));
    }

  protected:
    void OnCreate() override { Sync(); }
    // Watched while its node is active. A rectangle takes part in the layout even when it is
    // disabled, so turning it off leaves it watched; a node turned on stamps itself, which lays
    // its canvas out afresh whatever changed while it was off.
    void OnEnable() override { StartWatching(*this); }
    void OnDisable() override {
        if (Enabled()) StopWatching();
    }
    void OnDestroy() override { StopWatching(); }

  private:
    std::tuple<Vec2, Vec2, Vec2, Vec2> seen_;
    Vec2 ParentSizeAndPivot(Vec2& parentPivot) const;
    Vec2 ReferencePoint(Vec2 parentSize, Vec2 parentPivot) const;
    void Sync() const;
    bool IsCanvasRoot() const;

    mutable bool hasReference_ = false;
    mutable Vec2 reference_{0.0f};
    Vec2 initialPosition_{0.0f};
    Mat4 lastMatrix_{1.0f};
    bool lastInWorld_ = false;
};

}  // namespace engine::ui
