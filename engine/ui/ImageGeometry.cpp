/*
 * Builds the quads of simple, sliced and filled images, and cuts or measures quads already made.
 * Simple and filled shapes are described in the unit square and mapped with the same coordinates
 * onto both the rectangle and the uv, so a partial fill uncovers the picture rather than squeezing
 * it. Slicing computes its own grid lines and emits the cells as simple quads. The builders append
 * to the caller's list; ClipQuads edits its tail in place and relies on corners 0 and 2 being the
 * low and high ones.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point of the unit square [0, 1]² onto the rectangle and onto the uv rectangle.
Vec2 OnRect(const Vec4& rect, Vec2 t) {
    return Vec2(rect.x + t.x * rect.z, rect.y + t.y * rect.w);
}
// The uv holds two corners, not a corner and a size, so the extent is a difference here, unlike in
// OnRect.
Vec2 OnUv(const Vec4& uv, Vec2 t) {
    return Vec2(uv.x + t.x * (uv.z - uv.x), uv.y + t.y * (uv.w - uv.y));
}

// A quad whose corners are points of the unit square, mapped onto the rectangle and the uv.
void AddMappedQuad(const Vec4& rect, const Vec4& uv, const Vec2 (&corners)[4], const Vec4& color,
                   int texture, std::vector<UIQuad>& out) {
    UIQuad quad;
    for (int i = 0; i < 4; ++i) {
        quad.position[i] = OnRect(rect, corners[i]);
        quad.uv[i] = OnUv(uv, corners[i]);
    }
    quad.color = color;
    quad.texture = texture;
    out.push_back(quad);
}

void AddUnitQuad(const Vec4& rect, const Vec4& uv, Vec2 low, Vec2 high, const Vec4& color,
                 int texture, std::vector<UIQuad>& out) {
    const Vec2 corners[4] = {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    AddMappedQuad(rect, uv, corners, color, texture, out);
}

// The point where a ray from the centre of the square [-1, 1]² at `angle` leaves it.
Vec2 SquareEdge(float angle) {
    // Dividing by the larger component puts that one at ±1: 0° gives (1, 0), 45° gives (1, 1), 30°
    // gives about (1, 0.58). The larger component of a unit vector is at least about 0.7, so the
    // divisor is never zero.
    Vec2 direction(std::cos(angle), std::sin(angle));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void AddSimpleQuad(const Vec4& rect, const Vec4& uv, const Vec4& color, int texture,
                   std::vector<UIQuad>& out) {
    AddUnitQuad(rect, uv, Vec2(0.0f), Vec2(1.0f), color, texture, out);
}

void AddSlicedQuads(const Vec4& rect, const Vec4& uv, Vec2 spriteSize, Vec4 border,
                    float borderScale, const Vec4& color, int texture, std::vector<UIQuad>& out) {
    border = glm::max(border, Vec4(0.0f));
    // Borders that do not fit the rectangle shrink in proportion.
    Vec4 shown = border * std::max(borderScale, 0.0f);
    // With borders of 80 and 40 in a width of 100, both are multiplied by 100/120, giving about
    // 66.7 and 33.3, and the middle column vanishes. The test against 0 avoids dividing by zero
    // when there is no border. The two axes shrink independently, so a corner may change its
    // proportions.
    float horizontal = shown.x + shown.z, vertical = shown.y + shown.w;
    if (horizontal > rect.z && horizontal > 0) {
        shown.x *= rect.z / horizontal;
        shown.z *= rect.z / horizontal;
    }
    if (vertical > rect.w && vertical > 0) {
        shown.y *= rect.w / vertical;
        shown.w *= rect.w / vertical;
    }
    const float xs[4] = {rect.x, rect.x + shown.x, rect.x + rect.z - shown.z, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + shown.y, rect.y + rect.w - shown.w, rect.y + rect.w};
    // Keeps a sprite of size zero from causing a division by zero below.
    Vec2 size = glm::max(spriteSize, Vec2(1e-6f));
    float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Uses the unscaled border, so borderScale and shrinking change how large a corner is drawn
    // but not which part of the sprite it shows. A border of 16 on a 64 wide sprite with uv 0 to 1
    // gives 0, 0.25, 0.75 and 1.
    const float us[4] = {uv.x, uv.x + du * border.x / size.x, uv.z - du * border.z / size.x, uv.z};
    const float vs[4] = {uv.y, uv.y + dv * border.y / size.y, uv.w - dv * border.w / size.y, uv.w};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Drops empty cells, such as the side columns of a sprite without left and right
            // borders.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            Vec4 cell(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            Vec4 cellUv(us[column], vs[row], us[column + 1], vs[row + 1]);
            AddSimpleQuad(cell, cellUv, color, texture, out);
        }
}

void AddFilledQuads(const Vec4& rect, const Vec4& uv, FillMethod method, FillOrigin origin,
                    bool clockwise, float amount, const Vec4& color, int texture,
                    std::vector<UIQuad>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (method == FillMethod::Horizontal) {
        // From the right, 0.25 covers 0.75 to 1 of the unit square. An origin other than Right
        // counts as left here.
        bool fromRight = origin == FillOrigin::Right;
        AddUnitQuad(rect, uv, Vec2(fromRight ? 1 - amount : 0, 0), Vec2(fromRight ? 1 : amount, 1),
                    color, texture, out);
        return;
    }
    if (method == FillMethod::Vertical) {
        bool fromTop = origin == FillOrigin::Top;
        AddUnitQuad(rect, uv, Vec2(0, fromTop ? 1 - amount : 0), Vec2(1, fromTop ? 1 : amount),
                    color, texture, out);
        return;
    }
    // Radial: split the sweep where it passes a corner, so that each triangle's outer side lies
    // on one edge of the rectangle.
    float start = origin == FillOrigin::Bottom  ? -90.0f
                  : origin == FillOrigin::Right ? 0.0f
                  : origin == FillOrigin::Top   ? 90.0f
                                                : 180.0f;
    // Angles are in degrees, counter-clockwise from the right with y up. A clockwise sweep is
    // turned into the same range walked upwards: a quarter clockwise from Top runs from 0° to 90°.
    float sweep = amount * 360.0f;
    float low = clockwise ? start - sweep : start;
    float high = clockwise ? start : start + sweep;
    float angle = low;
    // The small tolerance stops rounding from leaving a last sliver of a triangle.
    while (angle < high - 1e-4f) {
        // Next corner (45° + k·90°) above `angle`, or the end of the sweep.
        float corner = 45.0f + 90.0f * std::floor((angle - 45.0f) / 90.0f + 1.0f);
        // Flooring after adding 1 gives a corner beyond `angle` even when `angle` is on one, so
        // the loop moves on; it also holds for negative angles. From 0° to 90° the steps are 0° to
        // 45°, then 45° to 90°.
        float next = std::min(corner, high);
        Vec2 a = SquareEdge(angle * kPi / 180.0f) * 0.5f + Vec2(0.5f);
        Vec2 b = SquareEdge(next * kPi / 180.0f) * 0.5f + Vec2(0.5f);
        // Repeating the last corner makes the quad a triangle.
        const Vec2 corners[4] = {Vec2(0.5f), a, b, b};
        AddMappedQuad(rect, uv, corners, color, texture, out);
        angle = next;
    }
}

void ClipQuads(std::vector<UIQuad>& quads, std::size_t first, const Vec4& box) {
    // Survivors are packed towards `first`. `kept` never passes `i`, so no quad is overwritten
    // before it has been read, and quads before `first` stay untouched.
    std::size_t kept = first;
    for (std::size_t i = first; i < quads.size(); ++i) {
        UIQuad quad = quads[i];
        Vec2 low = quad.position[0], high = quad.position[2];
        Vec2 uvLow = quad.uv[0], uvHigh = quad.uv[2];
        Vec2 clippedLow = glm::max(low, Vec2(box.x, box.y));
        Vec2 clippedHigh = glm::min(high, Vec2(box.x + box.z, box.y + box.w));
        // A quad that only touches the box is dropped too.
        if (clippedHigh.x <= clippedLow.x || clippedHigh.y <= clippedLow.y) continue;
        Vec2 span = glm::max(high - low, Vec2(1e-9f));
        // Shares of the old extent that the cut keeps: a quad from 0 to 100 cut at 40 has t1 =
        // 0.4, so its uv ends at 0.4 of the way as well.
        Vec2 t0 = (clippedLow - low) / span, t1 = (clippedHigh - low) / span;
        Vec2 newUvLow = uvLow + t0 * (uvHigh - uvLow), newUvHigh = uvLow + t1 * (uvHigh - uvLow);
        quad.position[0] = clippedLow;
        quad.position[1] = Vec2(clippedHigh.x, clippedLow.y);
        quad.position[2] = clippedHigh;
        quad.position[3] = Vec2(clippedLow.x, clippedHigh.y);
        quad.uv[0] = newUvLow;
        quad.uv[1] = Vec2(newUvHigh.x, newUvLow.y);
        quad.uv[2] = newUvHigh;
        quad.uv[3] = Vec2(newUvLow.x, newUvHigh.y);
        quads[kept++] = quad;
    }
    quads.resize(kept);
}

// The absolute value makes winding irrelevant, and a triangle stored as a quad adds zero for its
// second half. Overlapping quads count twice.
float QuadArea(const std::vector<UIQuad>& quads) {
    auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    float area = 0;
    for (const auto& quad : quads)
        area += triangle(quad.position[0], quad.position[1], quad.position[2]) +
                triangle(quad.position[0], quad.position[2], quad.position[3]);
    return area;
}

}  // namespace engine::ui
