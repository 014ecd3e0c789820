#pragma once
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/WatchedFields.h"

namespace engine::ui {

class RectTransform;

// Places the active children of its node (each with a RectTransform) one after another. Placed
// children are anchored at the group's top-left corner. With fitContent the group's own
// rectangle grows or shrinks to hold them along the direction of the layout (scroll contents).
class LayoutGroup : public Component, public WatchedFields {
  public:
    static constexpr ComponentKind kKind{"LayoutGroup"};
    using Family = LayoutGroup;

    Vec4 padding{0.0f};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    // Called by the interface pass before the children are laid out; `size` is the group's own.
    virtual void Arrange(RectTransform& self, Vec2 size) = 0;

    bool Look() override {
        return Changed(seen_, std::make_tuple(padding, childAlignment, fitContent));
    }

  protected:
    LayoutGroup() : Component(kKind) {}
    void OnEnable() override { StartWatching(*this); }
    void OnDisable() override { StopWatching(); }
    // The children to place, in a buffer the group keeps from one layout to the next.
    const std::vector<RectTransform*>& LaidOutChildren(const RectTransform& self);
    // Puts a child's top-left corner at `topLeft` (from the group's top-left, y down positive).
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 childSize, Vec2 groupSize,
                      const RectTransform& self);
    static void FitAxis(RectTransform& self, int axis, float size);

  private:
    std::vector<RectTransform*> children_;
    std::tuple<Vec4, TextAnchor, bool> seen_;
};

// A column (vertical) or a row (horizontal) of children separated by `spacing`.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // Stretch each child across the group (width of a column, height of a row).
    bool controlChildCrossSize = false;

    void Arrange(RectTransform& self, Vec2 size) override;

    bool Look() override {
        bool group = LayoutGroup::Look();
        bool linear = Changed(seen_, std::make_tuple(spacing, controlChildCrossSize));
        return group || linear;
    }

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
    std::tuple<float, bool> seen_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size in rows, left to right then top to bottom.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self, Vec2 size) override;
    // Columns the grid uses at a given width.
    int ColumnCount(float width, int children) const;

    bool Look() override {
        bool group = LayoutGroup::Look();
        bool grid = Changed(seen_, std::make_tuple(cellSize, spacing, constraint, constraintCount));
        return group || grid;
    }

  private:
    std::tuple<Vec2, Vec2, Constraint, int> seen_;
};

}  // namespace engine::ui

ENUM_NAMES(engine::ui::GridLayoutGroup::Constraint,
           {engine::ui::GridLayoutGroup::Constraint::Flexible, "Flexible"},
           {engine::ui::GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
           {engine::ui::GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"});
