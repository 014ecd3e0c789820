#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A picture in a texture atlas.
struct Sprite {
    std::string path;
    int texture = 0;      // the atlas texture the renderer draws from; 0 before rasterising
    Vec4 uv{0, 0, 1, 1};  // left, bottom, right, top in the atlas
    Vec2 size{0.0f};      // pixels
    Vec4 border{0.0f};    // nine-slice borders in pixels: left, bottom, right, top
};

}  // namespace engine
