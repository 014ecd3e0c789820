/*
 * Generates triangle meshes for the basic shapes, and bounding spheres for any mesh. Box,
 * cylinder, sphere, wedge and plane are centred on the origin at unit size, while the rounded box
 * and the extrusion are built at their real size. Most builders pass an outward direction down to
 * AddFacing, which fixes the winding, so their corner order matters little; the plane and the
 * stars add quads directly and depend on theirs. Faces mostly get their own vertices instead of
 * sharing them across edges.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

MeshBounds ComputeBounds(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const auto& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    MeshBounds bounds;
    // The centre is the middle of the bounding box and the radius reaches the farthest vertex, so
    // the sphere encloses the mesh but need not be the smallest one. A unit box gets centre 0 and
    // radius 0.866.
    bounds.center = (low + high) * 0.5f;
    for (const auto& vertex : mesh.vertices)
        bounds.radius = std::max(bounds.radius, glm::length(vertex.position - bounds.center));
    return bounds;
}

namespace primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// Adds a triangle turned so that its face looks along `outward`; slivers are dropped.
void AddFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
               const Vec3& outward) {
    const Vec3& pa = mesh.vertices[a].position;
    Vec3 normal = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // The cross product is twice the area in length, so this drops triangles with an area below
    // 5e-7. They have no dependable normal to compare with the outward direction.
    if (glm::dot(normal, normal) < 1e-12f) return;
    if (glm::dot(normal, outward) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// A convex polygon face (corners in order around it) looking along `outward`.
void AddFace(MeshData& mesh, std::initializer_list<Vec3> corners, const Vec3& outward) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners)
        mesh.AddVertex(corner);
    auto count = static_cast<std::uint32_t>(corners.size());
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3. This covers the face
    // correctly only if it is convex.
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        AddFacing(mesh, first, first + i, first + i + 1, outward);
}

// Coordinates across one side of a rounded box: flat between the corners, then `segments`
// steps per corner spaced so that the rounding advances by equal angles.
std::vector<float> RoundedSamples(float half, float radius, int segments) {
    std::vector<float> samples;
    // The face lies one radius beyond the inner box, so a sample at radius * tan(angle) is seen
    // from there at that angle, up to 45 degrees at the edge. Half 0.5, radius 0.2 and two
    // segments give -0.5, -0.383, -0.3, 0.3, 0.383, 0.5.
    float inner = half - radius;
    for (int i = segments; i >= 0; --i)
        samples.push_back(-inner -
                          radius * std::tan(kPi * 0.25f * static_cast<float>(i) / segments));
    for (int i = 0; i <= segments; ++i) {
        float value = inner + radius * std::tan(kPi * 0.25f * static_cast<float>(i) / segments);
        // When the radius takes up the whole half, both halves meet at 0; the repeated sample is
        // skipped so that no empty column arises.
        if (value - samples.back() > 1e-6f) samples.push_back(value);
    }
    return samples;
}

// Shoelace sum: positive for counter-clockwise points, negative for clockwise ones. The square
// (0,0), (1,0), (1,1), (0,1) gives 1. The modulo closes the outline from the last point to the
// first.
float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle: positive when c lies to the left of the line from a to b,
// zero when the three are in line.
float Cross2(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on the edge: a vertex on an ear's edge blocks it as well, or the ear would cut
// across a notch.
bool InsideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    // A point at the same position as a corner does not block, so an outline that passes through
    // one position twice can still have ears there.
    if (p == a || p == b || p == c) return false;
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into index triples.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& points) {
    // Each round cuts off one corner, so n points end as n - 2 triangles. A convex pentagon gives
    // 4, 0, 1, then 4, 1, 2, then the remaining 2, 3, 4. The result holds positions in `points`,
    // not mesh vertices, so the caller adds its own base.
    std::vector<std::uint32_t> remaining(points.size()), triangles;
    for (size_t i = 0; i < points.size(); ++i)
        remaining[i] = static_cast<std::uint32_t>(i);
    while (remaining.size() > 3) {
        size_t count = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < count && !clipped; ++i) {
            // Adding count before subtracting keeps the unsigned index from wrapping below zero at
            // i = 0.
            std::uint32_t prev = remaining[(i + count - 1) % count], cur = remaining[i],
                          next = remaining[(i + 1) % count];
            // A corner that turns right or runs straight on is no ear. This test is why the
            // polygon must be counter-clockwise.
            if (Cross2(points[prev], points[cur], points[next]) <= 0) continue;
            bool empty = true;
            for (std::uint32_t other : remaining)
                if (other != prev && other != cur && other != next &&
                    InsideTriangle(points[other], points[prev], points[cur], points[next]))
                    empty = false;
            if (!empty) continue;
            triangles.insert(triangles.end(), {prev, cur, next});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // No corner could be cut, so another round would find the same and the loop would never
        // end.
        if (!clipped) {
            // Not a simple polygon: fan the rest so that something sensible is drawn.
            Log::Warning("Mesh outline crosses itself; its cap is filled as a fan");
            for (size_t i = 1; i + 1 < remaining.size(); ++i)
                triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
            return triangles;
        }
    }
    if (remaining.size() == 3)
        triangles.insert(triangles.end(), remaining.begin(), remaining.end());
    return triangles;
}

// Small deterministic generator: the same seed gives the same sky on every platform.
class Lcg {
  public:
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The added one keeps
    // seed 0 from starting at state 0.
    explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Uses the upper 24 bits: a float holds them exactly, so the result is at least 0 and
        // stays below 1, and the low bits of such a generator repeat after short periods.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

}  // namespace

MeshData Box() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n(0.0f), u(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1;
            // With n along +z, u is +x and v becomes +y. Because u, v and n are right-handed on
            // each side, the four corners run counter-clockwise seen from outside.
            Vec3 v = glm::cross(n, u);
            Vec3 c = n * 0.5f;
            u *= 0.5f;
            v *= 0.5f;
            AddFace(mesh, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
        }
    return mesh;
}

MeshData RoundedBox(const Vec3& size, float radius, int segments) {
    Vec3 half = glm::max(size * 0.5f, Vec3(1e-4f));
    // The radius cannot exceed the smallest half side: a size of (2, 1, 0.5) with radius 0.4 gets
    // 0.25. A larger one would turn the inner box inside out and break the clamp below.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::clamp(segments, 1, 16);
    // Without a radius the points would lie on the inner box itself, leaving a zero vector to
    // normalize.
    if (radius <= 0) {
        MeshData box = Box();
        for (auto& vertex : box.vertices)
            vertex.position *= size;
        return box;
    }
    MeshData mesh;
    Vec3 inner = half - Vec3(radius);
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3;
            Vec3 n(0.0f);
            n[axis] = sign;
            auto su = RoundedSamples(half[uAxis], radius, segments);
            auto sv = RoundedSamples(half[vAxis], radius, segments);
            auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (float b : sv)
                for (float a : su) {
                    Vec3 onBox = n * half[axis];
                    onBox[uAxis] = a;
                    onBox[vAxis] = b;
                    // The nearest point of the inner box; the vertex goes one radius away from it
                    // towards the flat grid point. For a unit cube with radius 0.2, (0.5, 0.5, 0)
                    // has core (0.3, 0.3, 0) and lands at about (0.441, 0.441, 0). In the middle
                    // of a face only the face's own axis differs, so the point stays put.
                    Vec3 core = glm::clamp(onBox, -inner, inner);
                    mesh.AddVertex(core + glm::normalize(onBox - core) * radius);
                }
            auto columns = static_cast<std::uint32_t>(su.size());
            for (std::uint32_t j = 0; j + 1 < sv.size(); ++j)
                for (std::uint32_t i = 0; i + 1 < columns; ++i) {
                    std::uint32_t a = first + j * columns + i, b = a + 1, c = b + columns,
                                  d = a + columns;
                    AddFacing(mesh, a, b, c, n);
                    AddFacing(mesh, a, c, d, n);
                }
        }
    return mesh;
}

MeshData Cylinder(int segments, float topRatio) {
    // Fewer than three sides would enclose nothing.
    segments = std::clamp(segments, 3, 128);
    topRatio = std::max(topRatio, 0.0f);
    MeshData mesh;
    Vec3 bottomCenter(0, -0.5f, 0), topCenter(0, 0.5f, 0);
    for (int k = 0; k < segments; ++k) {
        float a0 = 2 * kPi * static_cast<float>(k) / segments,
              a1 = 2 * kPi * static_cast<float>(k + 1) / segments;
        Vec3 r0(std::cos(a0) * 0.5f, 0, std::sin(a0) * 0.5f),
            r1(std::cos(a1) * 0.5f, 0, std::sin(a1) * 0.5f);
        Vec3 b0 = bottomCenter + r0, b1 = bottomCenter + r1;
        Vec3 t0 = topCenter + r0 * topRatio, t1 = topCenter + r1 * topRatio;
        // Points through the middle of the side and ignores its slope, which is enough because
        // AddFacing uses only the sign of the dot product.
        Vec3 outward = glm::normalize(r0 + r1);
        if (topRatio > 0) {
            AddFace(mesh, {b0, t0, t1, b1}, outward);
            AddFace(mesh, {topCenter, t1, t0}, Vec3(0, 1, 0));
        } else {
            // With a top of zero, t0 and t1 would both be the top centre, so the side is a single
            // triangle and there is no upper cap.
            AddFace(mesh, {b0, topCenter, b1}, outward);
        }
        AddFace(mesh, {bottomCenter, b0, b1}, Vec3(0, -1, 0));
    }
    return mesh;
}

MeshData Sphere(int segments) {
    segments = std::clamp(segments, 4, 128);
    // Half as many bands as slices gives equal angles both ways: 12 segments make 6 bands, with
    // steps of 30 degrees in latitude and longitude.
    int bands = std::max(2, segments / 2);
    auto point = [&](int band, int slice) {
        float lat = -kPi * 0.5f + kPi * static_cast<float>(band) / bands;
        float lon = 2 * kPi * static_cast<float>(slice) / segments;
        return Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)) *
               0.5f;
    };
    MeshData mesh;
    for (int band = 0; band < bands; ++band)
        for (int slice = 0; slice < segments; ++slice) {
            Vec3 a = point(band, slice), b = point(band + 1, slice), c = point(band + 1, slice + 1),
                 d = point(band, slice + 1);
            Vec3 outward = glm::normalize(a + b + c + d + Vec3(1e-6f));
            auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vec3& corner : {a, b, c, d})
                mesh.AddVertex(corner);
            // At the bottom pole a and d coincide, at the top pole b and c do, so one of the two
            // triangles there is a sliver and AddFacing drops it. With 12 segments, 120 of 144
            // triangles remain.
            AddFacing(mesh, first, first + 1, first + 2, outward);
            AddFacing(mesh, first, first + 2, first + 3, outward);
        }
    return mesh;
}

MeshData Wedge() {
    MeshData mesh;
    Vec3 frontLeft(-0.5f, -0.5f, 0.5f), frontRight(0.5f, -0.5f, 0.5f);
    Vec3 backLeft(-0.5f, -0.5f, -0.5f), backRight(0.5f, -0.5f, -0.5f);
    Vec3 topLeft(-0.5f, 0.5f, -0.5f), topRight(0.5f, 0.5f, -0.5f);
    AddFace(mesh, {frontLeft, frontRight, backRight, backLeft}, Vec3(0, -1, 0));
    AddFace(mesh, {backLeft, backRight, topRight, topLeft}, Vec3(0, 0, -1));
    // The slope climbs from the lower edge at z = 0.5 to the upper edge at z = -0.5, so its normal
    // leans equally up and forward.
    AddFace(mesh, {frontLeft, topLeft, topRight, frontRight}, glm::normalize(Vec3(0, 1, 1)));
    AddFace(mesh, {frontLeft, backLeft, topLeft}, Vec3(-1, 0, 0));
    AddFace(mesh, {frontRight, topRight, backRight}, Vec3(1, 0, 0));
    return mesh;
}

MeshData Plane(int segments) {
    segments = std::clamp(segments, 1, 512);
    MeshData mesh;
    // One more column than cells, since neighbouring cells share their vertices: 2 segments give 9
    // vertices and 8 triangles.
    auto columns = static_cast<std::uint32_t>(segments + 1);
    for (int j = 0; j <= segments; ++j)
        for (int i = 0; i <= segments; ++i) {
            Vec2 uv(static_cast<float>(i) / segments, static_cast<float>(j) / segments);
            mesh.AddVertex(Vec3(uv.x - 0.5f, 0, uv.y - 0.5f), uv);
        }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            std::uint32_t a = j * columns + i;
            // Goes along z first, then x, which makes the cross product point to +y. Nothing
            // corrects the winding here, so another order would turn the plane face down.
            mesh.AddQuad(a, a + columns, a + columns + 1, a + 1);
        }
    return mesh;
}

// Builds walls and two caps from y = 0 up to `height`, so the shape stands on its base instead of
// being centred on it. The outline's y is used as z. An outline without an area returns an empty
// mesh.
MeshData Extrusion(const std::vector<Vec2>& outline, float height) {
    std::vector<Vec2> points;
    for (const Vec2& point : outline)
        if (points.empty() || glm::distance(point, points.back()) > 1e-6f) points.push_back(point);
    // An outline that repeats its first point at the end would otherwise produce a wall of no
    // width.
    while (points.size() > 1 && glm::distance(points.front(), points.back()) <= 1e-6f)
        points.pop_back();
    MeshData mesh;
    if (points.size() < 3 || std::abs(SignedArea(points)) < 1e-9f) {
        Log::Warning("Mesh outline needs at least three points around an area");
        return mesh;
    }
    // Both the outward direction of the walls and the ear test expect counter-clockwise points, so
    // a clockwise outline is reversed first.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    // Keeps the height above zero; the cap loop tells the top from the bottom by y > 0, and at
    // zero both would face down.
    height = std::max(height, 1e-4f);

    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        // Counter-clockwise in (x, z): the outside lies to the right of each edge.
        Vec3 outward(b.y - a.y, 0, a.x - b.x);
        // For the edge (0,0) to (1,0) of a square lying at positive z, outward is (0, 0, -1), away
        // from the inside.
        AddFace(
            mesh,
            {Vec3(a.x, 0, a.y), Vec3(b.x, 0, b.y), Vec3(b.x, height, b.y), Vec3(a.x, height, a.y)},
            outward);
    }
    auto triangles = Triangulate(points);
    for (float y : {0.0f, height}) {
        // Each cap has its own copy of the points, and the same triples serve both once shifted by
        // this base; AddFacing turns them up or down.
        auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2& point : points)
            mesh.AddVertex(Vec3(point.x, y, point.y));
        Vec3 outward(0, y > 0 ? 1.0f : -1.0f, 0);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            AddFacing(mesh, first + triangles[t], first + triangles[t + 1],
                      first + triangles[t + 2], outward);
    }
    return mesh;
}

MeshData Stars(int count, const Vec2& area, float starSize, std::uint32_t seed) {
    // A negative count gives an empty mesh, and the upper limit keeps the mesh to 400000 vertices.
    count = std::clamp(count, 0, 100000);
    Lcg random(seed);
    MeshData mesh;
    // Each star takes five numbers from the generator, so adding or removing a draw changes all
    // the stars after it for the same seed.
    for (int i = 0; i < count; ++i) {
        Vec3 center((random.Next() - 0.5f) * area.x, 0, (random.Next() - 0.5f) * area.y);
        // Most stars are faint and small; a few are bright.
        float brightness = 0.3f + 0.7f * random.Next() * random.Next();
        // Half the width of the quad, which grows with brightness: the faintest stars, at 0.3, are
        // 0.545 of starSize wide, and a brightness of 1 would give the full size.
        float half = starSize * (0.35f + 0.65f * brightness) * 0.5f;
        // The four corners carry the same pair, brightness and an angle from 0 to a full turn, so
        // interpolation leaves it constant across the star.
        Vec2 data(brightness, random.Next() * 2 * kPi);
        auto first = mesh.AddVertex(center + Vec3(-half, 0, -half), data);
        mesh.AddVertex(center + Vec3(-half, 0, half), data);
        mesh.AddVertex(center + Vec3(half, 0, half), data);
        mesh.AddVertex(center + Vec3(half, 0, -half), data);
        // The same corner order as in Plane, so the stars face +y.
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

}  // namespace primitives
}  // namespace engine
