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
    std::vector<Point>& vertices = drawn_;
    vertices.assign(points_.begin(), points_.end());
    if (emitting) vertices.push_back({GetNode().Position(), 0.0f});
    if (vertices.size() < 2) return;
    static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto side = [&](size_t i) {
        const Vec3& before = vertices[i == 0 ? 0 : i - 1].position;
        const Vec3& after = vertices[std::min(i + 1, vertices.size() - 1)].position;
        Vec3 across = glm::cross(after - before, viewForward);
        float length = glm::length(across);
        float age = time > 0 ? std::clamp(vertices[i].age / time, 0.0f, 1.0f) : 0.0f;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * age);
        return length > 1e-6f ? across / length * half : Vec3(0.0f);
    };
    auto color = [&](size_t i) {
        float age = time > 0 ? std::clamp(vertices[i].age / time, 0.0f, 1.0f) : 0.0f;
        return glm::mix(startColor, endColor, age);
    };
    for (size_t i = 0; i + 1 < vertices.size(); ++i) {
        Vec3 a = vertices[i].position, b = vertices[i + 1].position;
        if (glm::length(b - a) < 1e-6f) continue;
        Vec3 sa = side(i), sb = side(i + 1);
        const Vec3 corners[4] = {a - sa, b - sb, b + sb, a + sa};
        // One colour per quad: the mean of its ends.
        out.AddQuad(corners, uvs, (color(i) + color(i + 1)) * 0.5f, 0);
    }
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
