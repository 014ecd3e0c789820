/*
 * Tests the generated meshes by geometry and not by listing vertices: volume, face directions,
 * extents and triangle counts show whether a surface is closed, wound outwards and of the right
 * size. Helpers compute these values from the index triples, and a table of solids gives the
 * expected numbers. The last test covers the library that shares meshes between shapes; it keeps
 * global state and is reset at both ends of that test.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
namespace primitives = engine::primitives;

namespace {

constexpr float kPi = 3.14159265f;

// Divergence theorem: positive only when the faces are wound outwards, and equal to the
// volume only when the surface is closed.
double SignedVolume(const MeshData& mesh) {
    double volume = 0;
    // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6; the
    // parts outside the solid cancel out. Writing i + 2 < size avoids an underflow on an empty
    // mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position,
             b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return volume;
}

// Left unnormalized: the length is twice the triangle's area, so a length of zero reveals a
// degenerate triangle.
Vec3 FaceNormal(const MeshData& mesh, size_t triangle) {
    Vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position,
         b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position,
         c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

Vec3 Centroid(const MeshData& mesh, size_t triangle) {
    Vec3 sum(0.0f);
    for (int k = 0; k < 3; ++k)
        sum += mesh.vertices[mesh.indices[triangle * 3 + k]].position;
    return sum / 3.0f;
}

// The polygon is cut into equal triangles around its centre. For 16 sides and radius 0.5 the area
// is about 0.765, a little less than the circle's 0.785.
float RegularPolygonArea(int sides, float radius) {
    return 0.5f * sides * radius * radius * std::sin(2 * kPi / sides);
}

struct SolidCase {
    std::string name;
    std::function<MeshData()> build;
    Vec3 inside;  // a point inside, for the outward test of convex solids
    // Equal for solids with an exact volume. Spheres and rounded corners built from flat faces lie
    // inside the true shape, so they get a range that ends at the ideal volume.
    double volumeLow, volumeHigh;
    Vec3 extent;  // bounding box size
};

// Adds the inner box, a slab of thickness r on each face, the edges, whose quarter cylinders join
// into three full ones, and the corners, which make one sphere. Size (2, 1, 3) with r = 0.3 gives
// about 5.57, against 6 for the plain box.
double RoundedBoxVolume(Vec3 size, float r) {
    Vec3 inner = size - Vec3(2 * r);
    return inner.x * inner.y * inner.z +
           2 * r * (inner.x * inner.y + inner.y * inner.z + inner.x * inner.z) +
           kPi * r * r * (inner.x + inner.y + inner.z) + 4.0 / 3.0 * kPi * r * r * r;
}

std::vector<SolidCase> Solids() {
    double disc16 = RegularPolygonArea(16, 0.5f);
    double rounded = RoundedBoxVolume(Vec3(2, 1, 3), 0.3f);
    // A cone holds a third of its prism. The frustum's top is half as wide as its base, hence (1 +
    // 0.5 + 0.25) / 3. The wedge is half a unit cube. For the last row a radius of 2 has to be
    // limited to half the box, 0.5, which leaves a sphere of volume pi / 6.
    return {
        {"box", primitives::Box, Vec3(0.0f), 1, 1, Vec3(1.0f)},
        {"cylinder", [] { return primitives::Cylinder(16, 1); }, Vec3(0.0f), disc16, disc16,
         Vec3(1.0f)},
        {"cone", [] { return primitives::Cylinder(16, 0); }, Vec3(0, -0.25f, 0), disc16 / 3,
         disc16 / 3, Vec3(1.0f)},
        {"frustum", [] { return primitives::Cylinder(16, 0.5f); }, Vec3(0.0f), disc16 * 1.75 / 3,
         disc16 * 1.75 / 3, Vec3(1.0f)},
        {"sphere", [] { return primitives::Sphere(12); }, Vec3(0.0f), 0.85 * kPi / 6, kPi / 6,
         Vec3(1.0f)},
        {"wedge", primitives::Wedge, Vec3(0, -1.0f / 6, -1.0f / 6), 0.5, 0.5, Vec3(1.0f)},
        {"rounded box", [] { return primitives::RoundedBox(Vec3(2, 1, 3), 0.3f, 2); }, Vec3(0.0f),
         0.97 * rounded, rounded, Vec3(2, 1, 3)},
        {"rounded box, radius past the half",
         [] { return primitives::RoundedBox(Vec3(1, 1, 1), 2.0f, 3); }, Vec3(0.0f), 0.95 * kPi / 6,
         kPi / 6, Vec3(1.0f)},
    };
}

}  // namespace

TEST(Primitives, SolidsAreClosedWoundOutwardsAndSized) {
    for (const SolidCase& c : Solids()) {
        MeshData mesh = c.build();
        ASSERT_GT(mesh.TriangleCount(), 0) << c.name;
        double volume = SignedVolume(mesh);
        EXPECT_GE(volume, c.volumeLow - 1e-4) << c.name;
        EXPECT_LE(volume, c.volumeHigh + 1e-4) << c.name;
        for (size_t t = 0; t < static_cast<size_t>(mesh.TriangleCount()); ++t) {
            Vec3 normal = FaceNormal(mesh, t);
            ASSERT_GT(glm::length(normal), 0) << c.name << ": no slivers";
            // In a convex solid every outward face points away from any inner point, so this
            // product is positive. It finds a single flipped face that the total volume might
            // hide.
            EXPECT_GT(glm::dot(normal, Centroid(mesh, t) - c.inside), 0)
                << c.name << " triangle " << t;
        }
        Vec3 low(1e9f), high(-1e9f);
        for (const auto& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(high[axis] - low[axis], c.extent[axis], 1e-4f) << c.name;
        engine::MeshBounds bounds = engine::ComputeBounds(mesh);
        for (const auto& vertex : mesh.vertices)
            EXPECT_LE(glm::distance(vertex.position, bounds.center), bounds.radius + 1e-5f)
                << c.name;
    }
}

TEST(Primitives, OutlinesExtrudeConcaveShapesEitherWinding) {
    // A 2 by 2 square without one 1 by 1 corner, so the area is 3 and the volume at height 0.5 is
    // 1.5.
    std::vector<Vec2> shapeL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Vec2> reversed(shapeL.rbegin(), shapeL.rend());
    std::vector<Vec2> closedAndRepeated = shapeL;
    // Puts (2, 1) in twice in a row and ends on the starting point. The expected triangle count
    // stays the same, so both extra points must be dropped.
    closedAndRepeated.insert(closedAndRepeated.begin() + 2, shapeL[2]);
    closedAndRepeated.push_back(shapeL[0]);
    for (const auto& outline : {shapeL, reversed, closedAndRepeated}) {
        MeshData mesh = primitives::Extrusion(outline, 0.5f);
        EXPECT_NEAR(SignedVolume(mesh), 3 * 0.5, 1e-4);
        // Six walls of two triangles, two caps of four.
        EXPECT_EQ(mesh.TriangleCount(), 6 * 2 + 2 * 4);
        // Walls stand upright and their normals have y = 0, so they fall into neither count. Six
        // corners make four triangles per cap.
        int up = 0, down = 0;
        for (size_t t = 0; t < static_cast<size_t>(mesh.TriangleCount()); ++t) {
            Vec3 normal = FaceNormal(mesh, t);
            up += normal.y > 0 ? 1 : 0;
            down += normal.y < 0 ? 1 : 0;
        }
        EXPECT_EQ(up, 4);
        EXPECT_EQ(down, 4);
    }
}

TEST(Primitives, OutlinesWithoutAnAreaGiveNothingAndSaySo) {
    for (const auto& outline :
         std::vector<std::vector<Vec2>>{{}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}}) {
        // A new capture for each outline, so the count of one warning holds for every case by
        // itself: no points, two points, and three on a line.
        engine::LogCapture log;
        EXPECT_EQ(primitives::Extrusion(outline, 1).TriangleCount(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST(Primitives, PlanesAndStarsFaceUp) {
    struct {
        std::string name;
        MeshData mesh;
        int triangles;
    } cases[] = {
        {"plane", primitives::Plane(1), 2},
        {"sea grid", primitives::Plane(8), 8 * 8 * 2},
        {"stars", primitives::Stars(50, Vec2(100, 40), 1, 7), 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mesh.TriangleCount(), c.triangles) << c.name;
        for (size_t t = 0; t < static_cast<size_t>(c.mesh.TriangleCount()); ++t)
            EXPECT_GT(FaceNormal(c.mesh, t).y, 0) << c.name << " triangle " << t;
    }
    MeshData grid = primitives::Plane(8);
    EXPECT_EQ(grid.vertices.front().uv, Vec2(0, 0));
    EXPECT_EQ(grid.vertices.back().uv, Vec2(1, 1));

    MeshData stars = primitives::Stars(50, Vec2(100, 40), 1, 7);
    for (const auto& vertex : stars.vertices) {
        // The field is 100 by 40 around the origin, so it ends at 50 and 20. The extra 0.5 leaves
        // room for a star that sits on the edge.
        EXPECT_LE(std::abs(vertex.position.x), 50.5f);
        EXPECT_LE(std::abs(vertex.position.z), 20.5f);
        EXPECT_GT(vertex.uv.x, 0.0f);  // brightness
    }
    // The same seed gives the same sky, another seed another one.
    EXPECT_EQ(primitives::Stars(50, Vec2(100, 40), 1, 7).vertices[9].position,
              stars.vertices[9].position);
    EXPECT_NE(primitives::Stars(50, Vec2(100, 40), 1, 8).vertices[9].position,
              stars.vertices[9].position);
}

TEST(MeshLibrary, SharesOneMeshPerShapeAndScalesTheUnitOnes) {
    engine::MeshLibrary::Reset();
    engine::MeshShape box;
    box.size = Vec3(2, 3, 4);
    Vec3 scale;
    int first = engine::MeshLibrary::ForShape(box, scale);
    // The box mesh is shared at unit size, and the wanted size comes back through scale. That is
    // why a 9 by 9 by 9 box gets the same id.
    EXPECT_EQ(scale, Vec3(2, 3, 4));
    box.size = Vec3(9, 9, 9);
    EXPECT_EQ(engine::MeshLibrary::ForShape(box, scale), first);

    engine::MeshShape rounded;
    rounded.kind = engine::MeshKind::RoundedBox;
    rounded.size = Vec3(2, 1, 3);
    int roundedId = engine::MeshLibrary::ForShape(rounded, scale);
    EXPECT_EQ(scale, Vec3(1.0f)) << "rounded corners are built at their size";
    EXPECT_EQ(engine::MeshLibrary::ForShape(rounded, scale), roundedId);
    rounded.size = Vec3(2, 1, 4);
    // Since the size is part of a rounded mesh, another size needs a mesh of its own.
    EXPECT_NE(engine::MeshLibrary::ForShape(rounded, scale), roundedId);

    engine::MeshShape cone;
    cone.kind = engine::MeshKind::Cone;
    engine::MeshShape cylinder;
    cylinder.kind = engine::MeshKind::Cylinder;
    EXPECT_NE(engine::MeshLibrary::ForShape(cone, scale),
              engine::MeshLibrary::ForShape(cylinder, scale));
    // One box for both sizes, two rounded boxes, the cone and the cylinder.
    EXPECT_EQ(engine::MeshLibrary::Count(), 5);
    engine::MeshLibrary::Reset();
}
