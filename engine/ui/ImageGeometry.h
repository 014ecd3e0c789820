#pragma once
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// How an image fills part of its rectangle (progress bars, countdowns, cooldown sweeps).
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: the point on the
// edge it sweeps from.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 2, Top = 3 };

// `rect` and the sprite's `uv` are x, y, width, height and left, bottom, right, top.
void AddSimpleQuad(const Vec4& rect, const Vec4& uv, const Vec4& color, int texture,
                   std::vector<UIQuad>& out);

// Nine quads: the corners keep their size (the sprite's `border` in units: left, bottom, right,
// top, times `borderScale`, shrunk to fit small rectangles), the edges and middle stretch.
void AddSlicedQuads(const Vec4& rect, const Vec4& uv, Vec2 spriteSize, Vec4 border,
                    float borderScale, const Vec4& color, int texture, std::vector<UIQuad>& out);

// The `amount` (0..1) of the rectangle a fill shows. Horizontal and vertical fills give one quad;
// radial fills give triangles fanned from the centre, swept clockwise or not from `origin`.
void AddFilledQuads(const Vec4& rect, const Vec4& uv, FillMethod method, FillOrigin origin,
                    bool clockwise, float amount, const Vec4& color, int texture,
                    std::vector<UIQuad>& out);

// Cuts quads (from index `first` on) down to an axis-aligned box x, y, width, height, with
// their uv; quads must be axis-aligned rectangles. Quads wholly outside are removed.
void ClipQuads(std::vector<UIQuad>& quads, std::size_t first, const Vec4& box);

// Area covered by quads (triangle pairs 0-1-2, 0-2-3), for checks.
float QuadArea(const std::vector<UIQuad>& quads);

}  // namespace engine::ui

ENUM_NAMES(engine::ui::FillMethod, {engine::ui::FillMethod::Horizontal, "Horizontal"},
           {engine::ui::FillMethod::Vertical, "Vertical"},
           {engine::ui::FillMethod::Radial360, "Radial360"});
ENUM_NAMES(engine::ui::FillOrigin, {engine::ui::FillOrigin::Left, "Left"},
           {engine::ui::FillOrigin::Right, "Right"}, {engine::ui::FillOrigin::Bottom, "Bottom"},
           {engine::ui::FillOrigin::Top, "Top"});
