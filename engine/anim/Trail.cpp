/*
 * Records where a moving node has been and draws those points as a ribbon facing the view. StepAll
 * ages the points of each enabled trail, drops the expired ones and adds the node's position when
 * it has moved far enough. Draw then thins the points by their distance on the screen, works out
 * two edge positions for each one kept, and joins neighbours with quads. The working lists for
 * this are shared by all trails and refilled for each, so trails must be drawn one after another.
 */
#include "engine/anim/Trail.h"

#include <algorithm>

#include "engine/anim/WorldDrawLists.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Bounds the memory and work of a trail with a long `time` or a tiny vertex distance; beyond it
// the oldest point gives way.
constexpr size_t kMaxPoints = 512;

std::vector<Trail*>& Registry() {
    static std::vector<Trail*> trails;
    return trails;
}

}  // namespace

void Trail::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void Trail::OnDisable() {
    Clear();
    std::erase(Registry(), this);
    registered_ = false;
}

void Trail::Advance(float seconds) {
    for (Point& point : points_)
        point.age += seconds;
    // Points are added at the back and age alike, so the expired ones form a run at the front,
    // ending at the first that is young enough.
    auto expired = std::find_if(points_.begin(), points_.end(),
                                [this](const Point& point) { return point.age < time; });
    points_.erase(points_.begin(), expired);
    // After the ageing above, so a trail that no longer emits still shrinks away.
    if (!emitting) return;
    Vec3 head = GetNode().Position();
    float minDistance = std::max(0.0f, minVertexDistance);
    // With a minimum distance of 0 a point is added on every step, even while the node stands
    // still.
    if (points_.empty() || glm::length(head - points_.back().position) >= minDistance) {
        if (points_.size() >= kMaxPoints) points_.erase(points_.begin());
        points_.push_back({head, 0.0f});
    }
}

void Trail::StepAll(float scaledSeconds, float unscaledSeconds) {
    for (Trail* trail : Registry())
        trail->Advance(trail->unscaled ? unscaledSeconds : scaledSeconds);
}

void Trail::DrawOwn(const Mat4& viewProjection, const Vec3& viewForward, DrawList2D& out) const {
    // The newest vertex is the node itself, so the ribbon never lags behind it.
    const std::size_t count = points_.size() + (emitting ? 1 : 0);
    if (count < 2) return;
    // When not emitting, every index falls within `points_` and this placeholder is never read.
    const Vec3 head = emitting ? GetNode().Position() : Vec3(0.0f);
    auto position = [&](std::size_t i) -> const Vec3& {
        return i < points_.size() ? points_[i].position : head;
    };
    // The ends, and between them each point at least kMinStep pixels on from the last one
    // drawn, measured by the screen's pixels per world unit at the head (a trail spans a small
    // part of the view); a head behind a perspective camera has no place there: every point.
    constexpr float kMinStep = 4;
    drawn_.assign(1, 0);
    const Vec4 clip = viewProjection * Vec4(position(count - 1), 1.0f);
    // Squared, to compare with squared pixel lengths without a root. At 0 the test in the loop
    // never skips a point.
    const float spacing = clip.w > 1e-6f ? kMinStep * kMinStep : 0.0f;
    const float w = clip.w > 1e-6f ? clip.w : 1.0f;
    // The matrix is indexed by column first, so a row is gathered from three columns.
    auto row = [&](int r) {
        return Vec3(viewProjection[0][r], viewProjection[1][r], viewProjection[2][r]);
    };
    // The gradient of the screen's x by world position, at the head: the term with row 3 accounts
    // for the perspective divide, and half the width turns the -1 to 1 range into pixels. Without
    // perspective, a row value of 0.1 on a screen 1920 wide gives 96 pixels per unit.
    const Vec3 acrossX =
        (row(0) - row(3) * (clip.x / w)) * (0.5f * static_cast<float>(Screen::Width()) / w);
    const Vec3 acrossY =
        (row(1) - row(3) * (clip.y / w)) * (0.5f * static_cast<float>(Screen::Height()) / w);
    const Vec3* last = &position(0);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const Vec3& at = position(i);
        const Vec3 step = at - *last;
        const float x = glm::dot(acrossX, step), y = glm::dot(acrossY, step);
        // `last` stays put on a skip, so short steps add up: of points 1.5 pixels apart in a line,
        // every third is kept.
        if (x * x + y * y < spacing) continue;
        drawn_.push_back(i);
        last = &at;
    }
    // Differs from the first entry since `count` is at least 2, so there are always two vertices
    // or more.
    drawn_.push_back(count - 1);

    // Each vertex once: its side and colour serve the quads on both of its sides.
    const std::size_t vertices = drawn_.size();
    rungs_.resize(vertices);
    std::size_t quads = 0;
    for (std::size_t k = 0; k < vertices; ++k) {
        const std::size_t i = drawn_[k];
        const Vec3& at = position(i);
        const Vec3& after = position(drawn_[std::min(k + 1, vertices - 1)]);
        // Taken from the previous to the next vertex, so the edge at a bend lies between the
        // directions of its two segments; the ends use their single neighbour.
        Vec3 across = glm::cross(after - position(drawn_[k == 0 ? 0 : k - 1]), viewForward);
        float length = glm::length(across);
        float age = i < points_.size() ? points_[i].age : 0.0f;
        float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 0.0f;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        Rung& rung = rungs_[k];
        // A ribbon running straight along the view has no sideways direction, so it shrinks to no
        // width here instead of dividing by zero.
        const Vec3 side = length > 1e-6f ? across / length * half : Vec3(0.0f);
        rung.minus = at - side;
        rung.plus = at + side;
        rung.color = glm::mix(startColor, endColor, t);
        // False for the last vertex, which has no next one; this keeps `from + 1` in range below.
        rung.segment = k + 1 < vertices && !(glm::length(after - at) < 1e-6f);
        quads += rung.segment ? 1 : 0;
    }
    static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::size_t from = 0;
    // `from` carries over from one quad to the next, passing over segments too short to draw.
    // `quads` counts exactly the segments marked, so the search finds one for each quad.
    out.AddQuads(quads, 0, [&](std::size_t, Vertex2D* quad) {
        while (!rungs_[from].segment)
            ++from;
        const Rung &a = rungs_[from], &b = rungs_[from + 1];
        ++from;
        // One colour per quad: the mean of its ends.
        const Vec4 color = (a.color + b.color) * 0.5f;
        quad[0] = {a.minus, uvs[0], color};
        quad[1] = {b.minus, uvs[1], color};
        quad[2] = {b.plus, uvs[2], color};
        quad[3] = {a.plus, uvs[3], color};
    });
}

void Trail::Draw(const Mat4& viewProjection, std::uint32_t layerMask, DrawList2D& out) {
    // The same for every trail, so it is worked out once.
    Vec3 forward = AxesOf(viewProjection).forward;
    for (const Trail* trail : Registry()) {
        int layer = trail->GetNode().Layer();
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        trail->DrawOwn(viewProjection, forward, out);
    }
}

}  // namespace engine
