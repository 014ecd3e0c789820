#include "engine/anim/Trail.h"

#include <algorithm>

#include "engine/anim/WorldDrawLists.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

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
    auto expired = std::find_if(points_.begin(), points_.end(),
                                [this](const Point& point) { return point.age < time; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    Vec3 head = GetNode().Position();
    float minDistance = std::max(0.0f, minVertexDistance);
    if (points_.empty() || glm::length(head - points_.back().position) >= minDistance) {
        if (points_.size() >= kMaxPoints) points_.erase(points_.begin());
        points_.push_back({head, 0.0f});
    }
}

void Trail::StepAll(float scaledSeconds, float unscaledSeconds) {
    for (Trail* trail : Registry())
        trail->Advance(trail->unscaled ? unscaledSeconds : scaledSeconds);
}

void Trail::DrawOwn(const Vec3& viewForward, DrawList2D& out) const {
    // The newest vertex is the node itself, so the ribbon never lags behind it.
    const std::size_t count = points_.size() + (emitting ? 1 : 0);
    if (count < 2) return;
    const Vec3 head = emitting ? GetNode().Position() : Vec3(0.0f);
    auto position = [&](std::size_t i) -> const Vec3& {
        return i < points_.size() ? points_[i].position : head;
    };
    // Each vertex once: its side and colour serve the quads on both of its sides.
    rungs_.resize(count);
    std::size_t quads = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& at = position(i);
        const Vec3& after = position(std::min(i + 1, count - 1));
        Vec3 across = glm::cross(after - position(i == 0 ? 0 : i - 1), viewForward);
        float length = glm::length(across);
        float age = i < points_.size() ? points_[i].age : 0.0f;
        float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 0.0f;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        Rung& rung = rungs_[i];
        rung.side = length > 1e-6f ? across / length * half : Vec3(0.0f);
        rung.color = glm::mix(startColor, endColor, t);
        rung.segment = i + 1 < count && !(glm::length(after - at) < 1e-6f);
        quads += rung.segment ? 1 : 0;
    }
    static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::size_t from = 0;
    out.AddQuads(quads, 0, [&](std::size_t, Vertex2D* quad) {
        while (!rungs_[from].segment)
            ++from;
        const Rung &a = rungs_[from], &b = rungs_[from + 1];
        const Vec3 &at = position(from), &to = position(from + 1);
        ++from;
        // One colour per quad: the mean of its ends.
        const Vec4 color = (a.color + b.color) * 0.5f;
        quad[0] = {at - a.side, uvs[0], color};
        quad[1] = {to - b.side, uvs[1], color};
        quad[2] = {to + b.side, uvs[2], color};
        quad[3] = {at + a.side, uvs[3], color};
    });
}

void Trail::Draw(const Mat4& viewProjection, std::uint32_t layerMask, DrawList2D& out) {
    Vec3 forward = AxesOf(viewProjection).forward;
    for (const Trail* trail : Registry()) {
        int layer = trail->GetNode().Layer();
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        trail->DrawOwn(forward, out);
    }
}

}  // namespace engine
