#pragma once
#include "engine/core/Math.h"

// Rectangles of the interface pass, in a rectangle's own units (x, y of the bottom-left corner,
// width, height) and through the matrix that takes them to the screen or the world.
namespace engine::ui {

inline Vec3 Apply(const Mat4& matrix, Vec2 point) {
    return Vec3(matrix * Vec4(point, 0.0f, 1.0f));
}

// Bottom-left, bottom-right, top-right, top-left.
inline void Corners(const Vec4& rect, Vec2 (&out)[4]) {
    out[0] = Vec2(rect.x, rect.y);
    out[1] = Vec2(rect.x + rect.z, rect.y);
    out[2] = Vec2(rect.x + rect.z, rect.y + rect.w);
    out[3] = Vec2(rect.x, rect.y + rect.w);
}

// Left, bottom, right, top of the rectangle on the screen.
inline Vec4 ScreenBounds(const Mat4& matrix, const Vec4& rect) {
    Vec2 corners[4];
    Corners(rect, corners);
    Vec2 low(1e9f), high(-1e9f);
    for (Vec2 corner : corners) {
        Vec2 screen(Apply(matrix, corner));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return Vec4(low, high);
}

// Whether the rectangle lies wholly outside `clip` (left, bottom, right, top on the screen).
inline bool OutsideClip(const Mat4& matrix, const Vec4& rect, const Vec4& clip) {
    Vec4 bounds = ScreenBounds(matrix, rect);
    return bounds.z < clip.x || bounds.w < clip.y || bounds.x > clip.z || bounds.y > clip.w;
}

}  // namespace engine::ui
