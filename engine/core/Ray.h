/*
 * Gives points along a ray, whose unit direction makes distances true lengths.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
