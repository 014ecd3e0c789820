#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Positions only need a normal-free layout: materials are flat-shaded, so faces take their
// normal from the screen-space slope of the surface. `uv` is a plane's texture coordinate, or
// per-vertex data for generated meshes (a star's brightness and twinkle phase).
struct MeshVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
};

// Triangles wound so that cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners in order around the face, so that cross(b - a, c - a) points outwards.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    std::uint32_t AddVertex(const Vec3& position, const Vec2& uv = Vec2(0.0f)) {
        vertices.push_back({position, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
};

// A bounding sphere in the mesh's own space, for culling.
struct MeshBounds {
    Vec3 center{0.0f};
    float radius = 0;
};
MeshBounds ComputeBounds(const MeshData& mesh);

}  // namespace engine
