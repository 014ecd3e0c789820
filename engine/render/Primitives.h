#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

// The primitive shapes everything in the game is built from. Unit shapes (centred on the origin,
// one unit across) are scaled by the renderer to their size; shapes whose detail does not scale
// (rounded corners, outlines) are built at their real size.
namespace engine::primitives {

MeshData Box();
// A box of `size` with every edge rounded by `radius` in `segments` steps per quarter turn.
MeshData RoundedBox(const Vec3& size, float radius, int segments);
// Radius 0.5 at the bottom (y = -0.5), 0.5 * topRatio at the top (y = 0.5); 0 makes a cone.
MeshData Cylinder(int segments, float topRatio);
// Radius 0.5 with `segments` slices around and half as many bands from pole to pole.
MeshData Sphere(int segments);
// A ramp: full height at the back (-Z), nothing at the front (+Z).
MeshData Wedge();
// The XZ square facing +Y, as a grid of segments x segments cells; uv runs 0..1 along x and z.
MeshData Plane(int segments);
// `outline` (x, z points of a simple polygon, either winding) raised from y = 0 to `height`.
MeshData Extrusion(const std::vector<Vec2>& outline, float height);
// Small squares scattered over the XZ square of `area`, facing +Y; uv carries each star's
// brightness and twinkle phase.
MeshData Stars(int count, const Vec2& area, float starSize, std::uint32_t seed);

}  // namespace engine::primitives
