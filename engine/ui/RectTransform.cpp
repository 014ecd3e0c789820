/*
 * Turns anchors, pivot and sizeDelta into a size and a place for the node. Sizes are worked out on
 * demand from the parent's size, while the place is held by the node itself, as a reference point
 * plus the anchored position. The reference point is cached, and reading or writing the anchored
 * position first syncs it, shifting the node by as much as the reference moved.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Anchors 0 and 1 in a parent 300 wide with sizeDelta -20 give 280; equal anchors give sizeDelta
// alone.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    if (IsCanvasRoot()) return GetNode().GetComponent<Canvas>()->RootSize();
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vec2 RectTransform::ParentSizeAndPivot(Vec2& parentPivot) const {
    RectTransform* parent = ParentRect();
    if (!parent) {
        // Without a parent rectangle the zero size cancels the anchors, leaving size equal to
        // sizeDelta and the reference point at zero.
        parentPivot = Vec2(0.5f);
        return Vec2(0.0f);
    }
    parentPivot = parent->pivot;
    return parent->Size();
}

Vec2 RectTransform::Size() const {
    Vec2 parentPivot;
    return SizeIn(ParentSizeAndPivot(parentPivot));
}

Vec4 RectTransform::LocalRect() const {
    Vec2 size = Size();
    return Vec4(-pivot * size, size);
}

Vec2 RectTransform::ReferencePoint(Vec2 parentSize, Vec2 parentPivot) const {
    // Measured from the parent's pivot, as local positions are. Parent 200 wide with pivot 0.5,
    // anchors 0 and 1, own pivot 0: -100 + 200 * 0 = -100.
    return -parentPivot * parentSize + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::SyncWithParent(Vec2 parentSize, Vec2 parentPivot) const {
    Vec2 reference = ReferencePoint(parentSize, parentPivot);
    Node& node = GetNode();
    if (!hasReference_) {
        // The first time: place the node where the template's anchored position says.
        Vec3 local = node.LocalPosition();
        node.SetLocalPosition(Vec3(reference + initialPosition_, local.z));
        hasReference_ = true;
        reference_ = reference;
    } else if (reference != reference_) {
        Vec3 local = node.LocalPosition();
        // Adding the difference keeps moves made directly on the node, such as tweens.
        node.SetLocalPosition(Vec3(Vec2(local) + reference - reference_, local.z));
        reference_ = reference;
    }
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetNode().GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

void RectTransform::Sync() const {
    // A canvas root is placed by its node (world canvases) or by the screen, not by anchors.
    if (IsCanvasRoot()) return;
    Vec2 parentPivot;
    Vec2 parentSize = ParentSizeAndPivot(parentPivot);
    SyncWithParent(parentSize, parentPivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return Vec2(GetNode().LocalPosition()) - reference_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    Sync();
    float z = GetNode().LocalPosition().z;
    GetNode().SetLocalPosition(Vec3(reference_ + position, z));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis < 0 || axis > 1) return;
    Vec2 parentPivot;
    Vec2 parentSize = ParentSizeAndPivot(parentPivot);
    // Solves SizeIn for sizeDelta.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max, Vec2 newPivot) {
    // Read before the fields change, while the reference point still belongs to the old anchors.
    Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0.0f), Vec2(1.0f), pivot);
    sizeDelta = Vec2(0.0f);
    SetAnchoredPosition(Vec2(0.0f));
}

}  // namespace engine::ui
