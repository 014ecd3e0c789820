#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Which shader draws a mesh.
enum class Shading : std::uint8_t {
    Lit,    // flat faces lit by the directional light and the ambient
    Unlit,  // the colour as it is
    Sea,    // a grid whose vertices move with waves
    Stars,  // twinkling points of light
};

// Everything about a material that needs its own draw call. Colours are per instance, so
// meshes that differ only in colour share one call.
struct RenderState {
    Shading shading = Shading::Lit;
    bool transparent = false;  // blended, back to front, no depth writes
    bool doubleSided = false;
    bool softEdge = false;  // alpha fades towards the rim of a plane's uv square

    bool operator==(const RenderState&) const = default;
    std::uint32_t Key() const {
        return static_cast<std::uint32_t>(shading) | (transparent ? 4u : 0u) |
               (doubleSided ? 8u : 0u) | (softEdge ? 16u : 0u);
    }
    static RenderState FromKey(std::uint32_t key) {
        return {static_cast<Shading>(key & 3u), (key & 4u) != 0, (key & 8u) != 0, (key & 16u) != 0};
    }
};

struct Material {
    Vec4 color{1.0f};
    RenderState state;
};

}  // namespace engine
