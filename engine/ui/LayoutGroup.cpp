/*
 * Positions the active children of a group in a row, a column or a grid. Arrange collects the
 * children, measures the space they need, optionally resizes the group to fit, and then hands each
 * child's top-left corner to Place. Layout is reckoned from the group's top-left corner with y
 * down, and Place alone converts that to pivot-based local positions with y up. Since the group
 * may be resized midway, the local `size` has to be updated together with the rectangle before
 * anything is aligned.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Where content of `used` length sits in `available`, by alignment: 0 start, 0.5 centre, 1 end.
float AlignOffset(float available, float used, float fraction) {
    // 100 used of 300 at 0.5 starts at 100. Content longer than the space gives a negative offset
    // unless the fraction is 0, so it spills over both ends or the start.
    return (available - used) * fraction;
}

Vec2 AlignmentFractions(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from the upper left, three to a row: value 5
    // is row 1, column 2, giving (1, 0.5).
    int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
    return Vec2(column * 0.5f, row * 0.5f);  // x: left→right, y: top→bottom
}

}  // namespace

// Returns the group's own buffer, which the next call clears and refills.
const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren(const RectTransform& self) {
    children_.clear();
    for (const auto& child : self.GetNode().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) children_.push_back(rect);
    return children_;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 childSize, Vec2 groupSize,
                        const RectTransform& self) {
    // With both anchors on one point, sizeDelta is the child's actual size.
    child.anchorMin = child.anchorMax = Vec2(0.0f, 1.0f);
    child.sizeDelta = childSize;
    // Brings the child's anchor reference up to date first, so that its anchored position reads
    // right afterwards.
    child.SyncWithParent(groupSize, self.pivot);
    // Measured from the group's pivot. For a 200×100 group with a centred pivot this is (-100,
    // 50); a 40×30 child with a centred pivot at topLeft (10, 20) then lands at (-70, 15).
    Vec2 groupTopLeft(-self.pivot.x * groupSize.x, (1.0f - self.pivot.y) * groupSize.y);
    Vec2 position = groupTopLeft + Vec2(topLeft.x + child.pivot.x * childSize.x,
                                        -topLeft.y - (1.0f - child.pivot.y) * childSize.y);
    Node& node = child.GetNode();
    Vec3 local = node.LocalPosition();
    // Writes only a position that differs, and keeps the child's depth.
    if (Vec2(local) != position) node.SetLocalPosition(Vec3(position, local.z));
}

void LayoutGroup::FitAxis(RectTransform& self, int axis, float size) {
    // Leaves the rectangle alone when it already fits within a small tolerance.
    if (std::abs(self.Size()[axis] - size) > 1e-4f) self.SetSizeWithCurrentAnchors(axis, size);
}

void LinearLayoutGroup::Arrange(RectTransform& self, Vec2 size) {
    const std::vector<RectTransform*>& children = LaidOutChildren(self);
    // Axis 0 is x and axis 1 is y, so one routine serves rows and columns by indexing with `main`
    // and `cross`.
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    float paddingStart = vertical_ ? padding.z : padding.x;
    float paddingEnd = vertical_ ? padding.w : padding.y;
    float crossStart = vertical_ ? padding.x : padding.z;
    float crossEnd = vertical_ ? padding.y : padding.w;

    float total = 0;
    for (RectTransform* child : children)
        total += child->sizeDelta[main];
    // The count is unsigned, so subtracting 1 from an empty list would wrap around to a huge
    // number.
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    if (fitContent) {
        FitAxis(self, main, total + paddingStart + paddingEnd);
        // Three children of 50 with spacing 10 and padding 5 at both ends give 180. The available
        // length then equals the total, so alignment along this axis has no effect.
        size[main] = total + paddingStart + paddingEnd;
    }

    Vec2 fractions = AlignmentFractions(childAlignment);
    float mainFraction = vertical_ ? fractions.y : fractions.x;
    float crossFraction = vertical_ ? fractions.x : fractions.y;
    float available = size[main] - paddingStart - paddingEnd;
    float crossAvailable = size[cross] - crossStart - crossEnd;
    float cursor = paddingStart + AlignOffset(available, total, mainFraction);
    for (RectTransform* child : children) {
        Vec2 childSize = child->sizeDelta;
        // Stretched children fill the cross space exactly, which makes their cross offset 0.
        if (controlChildCrossSize) childSize[cross] = crossAvailable;
        Vec2 topLeft;
        topLeft[main] = cursor;
        topLeft[cross] = crossStart + AlignOffset(crossAvailable, childSize[cross], crossFraction);
        Place(*child, topLeft, childSize, size, self);
        cursor += childSize[main] + spacing;
    }
}

int GridLayoutGroup::ColumnCount(float width, int children) const {
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return count;
    // Rounds up: 5 children in 2 rows need 3 columns. At least one column is returned even without
    // children, because Arrange divides by the result.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (children + count - 1) / count);
    // n columns have only n - 1 gaps, so one spacing is added before dividing. A width of 340 with
    // cells of 100 and spacing 10 gives 350 / 110, so 3 columns.
    float usable = width - padding.x - padding.y + spacing.x;
    return std::max(1,
                    static_cast<int>(std::floor(usable / std::max(cellSize.x + spacing.x, 1e-3f))));
}

void GridLayoutGroup::Arrange(RectTransform& self, Vec2 size) {
    const std::vector<RectTransform*>& children = LaidOutChildren(self);
    int count = static_cast<int>(children.size());
    int columns = ColumnCount(size.x, count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Without rows the maximum keeps the height at 0 instead of minus one spacing.
    Vec2 used(columns * cellSize.x + (columns - 1) * spacing.x,
              rows * cellSize.y + std::max(rows - 1, 0) * spacing.y);
    // Only the height follows the content, since the width may have decided the number of columns.
    if (fitContent) {
        FitAxis(self, 1, used.y + padding.z + padding.w);
        size.y = used.y + padding.z + padding.w;
    }
    Vec2 fractions = AlignmentFractions(childAlignment);
    Vec2 start(padding.x + AlignOffset(size.x - padding.x - padding.y, used.x, fractions.x),
               padding.z + AlignOffset(size.y - padding.z - padding.w, used.y, fractions.y));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 goes to column 1 of row 1.
        Vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(*children[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing), cellSize,
              size, self);
    }
}

}  // namespace engine::ui
