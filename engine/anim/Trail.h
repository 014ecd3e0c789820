#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct DrawList2D;

// A ribbon behind a moving node: points dropped as it moves live `time` seconds, and the ribbon
// narrows and fades from the node back to the oldest point. Hiding the object clears it. It is
// drawn through the points a few pixels apart on the screen: a far or slow trail needs no more.
class Trail : public Component {
  public:
    float time = 0.5f;
    float startWidth = 1, endWidth = 0;
    Vec4 startColor{1.0f}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool unscaled = false;

    // Forgets every point (a pooled object reused elsewhere must not streak across the deck).
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    static void StepAll(float scaledSeconds, float unscaledSeconds);
    static void Draw(const Mat4& viewProjection, std::uint32_t layerMask, DrawList2D& out);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Point {
        Vec3 position;
        float age;
    };
    void Advance(float seconds);
    void DrawOwn(const Mat4& viewProjection, const Vec3& viewForward, DrawList2D& out) const;

    // A vertex of the ribbon as drawn: its two edges (half its width either way across the
    // view), its colour, and whether the segment to the next one is long enough to draw.
    struct Rung {
        Vec3 minus, plus;
        Vec4 color;
        bool segment;
    };

    std::vector<Point> points_;  // oldest first
    bool registered_ = false;
    // Kept between frames: the vertices drawn (by point, the node's own last) and their rungs.
    static inline std::vector<std::size_t> drawn_;
    static inline std::vector<Rung> rungs_;
};

}  // namespace engine
