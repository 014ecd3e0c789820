/*
 * Builds a table of distances along the curve once, in the constructor, then answers queries by
 * fraction of length. Locate turns a fraction into a segment and a local u through that table;
 * PointAt and DirectionAt evaluate the cubic or its derivative there. With fewer than two points
 * the table stays empty, so both check for that before calling Locate.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    int segments = SegmentCount();
    if (segments == 0) return;
    cumulative_.reserve(static_cast<size_t>(segments * resolution_ + 1));
    cumulative_.push_back(0.0f);
    Vec3 previous = points_.front();
    for (int segment = 0; segment < segments; ++segment)
        for (int piece = 1; piece <= resolution_; ++piece) {
            Vec3 next = Evaluate(segment, static_cast<float>(piece) / resolution_);
            cumulative_.push_back(cumulative_.back() + glm::length(next - previous));
            previous = next;
        }
}

// Needs a segment in [0, SegmentCount() - 1]. A missing neighbour is mirrored: points at 0 and 4
// give p0 = -4.
void CatmullRomPath::Controls(int segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
    int last = static_cast<int>(points_.size()) - 1;
    p1 = points_[static_cast<size_t>(segment)];
    p2 = points_[static_cast<size_t>(segment + 1)];
    p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : 2.0f * p1 - p2;
    p3 = segment + 2 <= last ? points_[static_cast<size_t>(segment + 2)] : 2.0f * p2 - p1;
}

Vec3 CatmullRomPath::Evaluate(int segment, float u) const {
    if (points_.empty()) return Vec3(0.0f);
    if (SegmentCount() == 0) return points_.front();
    segment = std::clamp(segment, 0, SegmentCount() - 1);
    Vec3 p0, p1, p2, p3;
    Controls(segment, p0, p1, p2, p3);
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

CatmullRomPath::Place CatmullRomPath::Locate(float fraction) const {
    float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
    // First piece boundary at or past the distance.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
    // Distance 0 finds boundary 0, which has no piece before it, hence the lower limit of 1.
    int boundary = static_cast<int>(
        std::clamp<std::ptrdiff_t>(it - cumulative_.begin(), 1, cumulative_.size() - 1));
    float from = cumulative_[static_cast<size_t>(boundary - 1)];
    float span = cumulative_[static_cast<size_t>(boundary)] - from;
    // The span is zero when the curve opens with repeated points and the distance is 0.
    float within = span > 0 ? (distance - from) / span : 1.0f;
    int piece = boundary - 1;
    int segment = piece / resolution_;
    // With resolution 10, halfway through piece 12 is segment 1 at u = (2 + 0.5) / 10 = 0.25.
    float u = (static_cast<float>(piece % resolution_) + within) / resolution_;
    return {segment, u};
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
    if (SegmentCount() == 0) return points_.empty() ? Vec3(0.0f) : points_.front();
    // Returns the exact end point, free of rounding.
    if (fraction >= 1.0f) return points_.back();
    Place place = Locate(fraction);
    return Evaluate(place.segment, place.u);
}

Vec3 CatmullRomPath::DirectionAt(float fraction) const {
    if (SegmentCount() == 0) return Vec3(0.0f);
    Place place = Locate(fraction);
    Vec3 p0, p1, p2, p3;
    Controls(place.segment, p0, p1, p2, p3);
    float u = place.u;
    // Derivative of the cubic in Evaluate; the two must change together.
    Vec3 tangent = 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                           3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
    if (glm::dot(tangent, tangent) < 1e-12f) tangent = p2 - p1;  // a point repeated
    // Neighbouring points coincide, so there is no direction and normalizing would divide by zero.
    if (glm::dot(tangent, tangent) < 1e-12f) return Vec3(0.0f);
    return glm::normalize(tangent);
}

}  // namespace engine
