// The tween kinds that act on nodes and cameras.
#include <algorithm>
#include <random>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// All shakes draw from this one generator. Its seed is fixed, so the same draws in the same order
// give the same offsets until SeedRandom changes it.
std::mt19937& Random() {
    static std::mt19937 random(20240611u);
    return random;
}

Vec3 ReadPosition(const Node& node, Space space) {
    return space == Space::World ? node.Position() : node.LocalPosition();
}

void WritePosition(Node& node, Space space, const Vec3& position) {
    if (space == Space::World)
        node.SetPosition(position);
    else
        node.SetLocalPosition(position);
}

// The start is read in Begin, on the tween's first step and not when it is created, so a move that
// was delayed or paused sets out from where the node is by then. The other actions here do the
// same.
class MoveAction : public TweenAction {
  public:
    MoveAction(Node& node, const Vec3& to, Space space) : node_(node), to_(to), space_(space) {}
    void Begin() override { from_ = ReadPosition(node_, space_); }
    void Apply(float p) override {
        // From 1 on the target is written exactly, so no rounding from mix is left in the final
        // position.
        WritePosition(node_, space_, p >= 1 ? to_ : glm::mix(from_, to_, p));
    }

  private:
    Node& node_;
    Vec3 from_{0.0f}, to_;
    Space space_;
};

// Each Apply rereads the position and replaces a single component, so the other two axes stay
// free: one tween can move x while another moves y on the same node.
class MoveAxisAction : public TweenAction {
  public:
    // The axis indexes a Vec3, so it is forced into 0 to 2: -1 becomes x and 7 becomes z.
    MoveAxisAction(Node& node, int axis, float to, Space space)
        : node_(node), axis_(std::clamp(axis, 0, 2)), to_(to), space_(space) {}
    void Begin() override { from_ = ReadPosition(node_, space_)[axis_]; }
    void Apply(float p) override {
        Vec3 position = ReadPosition(node_, space_);
        position[axis_] = p >= 1 ? to_ : from_ + (to_ - from_) * p;
        WritePosition(node_, space_, position);
    }

  private:
    Node& node_;
    int axis_;
    float from_ = 0, to_;
    Space space_;
};

class RotateAction : public TweenAction {
  public:
    RotateAction(Node& node, const Quat& to, Space space) : node_(node), to_(to), space_(space) {}
    void Begin() override {
        from_ = space_ == Space::World ? node_.Rotation() : node_.LocalRotation();
    }
    void Apply(float p) override {
        // slerp takes the shorter arc: from no rotation, a target of 270 degrees about one axis is
        // reached by turning 90 degrees the other way. RotateByAction is the one that keeps long
        // turns.
        Quat rotation = p >= 1 ? to_ : glm::slerp(from_, to_, p);
        if (space_ == Space::World)
            node_.SetRotation(rotation);
        else
            node_.SetLocalRotation(rotation);
    }

  protected:
    // Protected because LookAtAction fills from_ and to_ in its own Begin and reuses Apply.
    Node& node_;
    Quat from_{1, 0, 0, 0}, to_;
    Space space_;
};

class LookAtAction : public RotateAction {
  public:
    LookAtAction(Node& node, const Vec3& point)
        : RotateAction(node, Quat(1, 0, 0, 0), Space::World), point_(point) {}
    // The node itself works out the facing rotation: it is turned to the point, the result is
    // read, and the old rotation is put back. from_ must be saved before LookAt overwrites it. The
    // target is fixed here, so a node that moves during the tween is not aimed again.
    void Begin() override {
        from_ = node_.Rotation();
        node_.LookAt(point_);
        to_ = node_.Rotation();
        node_.SetRotation(from_);
    }

  private:
    Vec3 point_;
};

// Works on Euler angles and not on quaternions, so turns beyond 180 degrees survive: a delta of
// 720 about y has added 360 at p = 0.5 and ends two full turns on.
class RotateByAction : public TweenAction {
  public:
    RotateByAction(Node& node, const Vec3& delta) : node_(node), delta_(delta) {}
    void Begin() override { from_ = node_.LocalEulerAngles(); }
    void Apply(float p) override { node_.SetLocalEulerAngles(from_ + delta_ * p); }

  private:
    Node& node_;
    Vec3 from_{0.0f}, delta_;
};

class ScaleAction : public TweenAction {
  public:
    ScaleAction(Node& node, const Vec3& to) : node_(node), to_(to) {}
    void Begin() override { from_ = node_.LocalScale(); }
    void Apply(float p) override { node_.SetLocalScale(p >= 1 ? to_ : glm::mix(from_, to_, p)); }

  private:
    Node& node_;
    Vec3 from_{1.0f}, to_;
};

class PathAction : public TweenAction {
  public:
    PathAction(Node& node, std::vector<Vec3> waypoints, const PathOptions& options)
        : node_(node), waypoints_(std::move(waypoints)), options_(options) {}
    // The node's current position becomes the first point, so three waypoints make a path of four
    // points. Apply needs path_, so Begin must have run before it.
    void Begin() override {
        std::vector<Vec3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(ReadPosition(node_, options_.space));
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_ = std::make_unique<CatmullRomPath>(std::move(points), options_.resolution);
    }
    void Apply(float p) override {
        // The position is written before the facing, because LookAt below aims from the new
        // position.
        WritePosition(node_, options_.space, path_->PointAt(p));
        if (!options_.orientToPath) return;
        Vec3 direction = path_->DirectionAt(p);
        // A local path gives its direction in the parent's space, while LookAt is given a point
        // built from the world position, so the parent's rotation is applied first.
        if (options_.space == Space::Local && node_.Parent())
            direction = node_.Parent()->Rotation() * direction;
        // A zero direction gives nothing to face, so the node keeps its rotation.
        if (glm::dot(direction, direction) > 0) node_.LookAt(node_.Position() + direction);
    }

  private:
    Node& node_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    std::unique_ptr<CatmullRomPath> path_;
};

// Keyframed random offsets, each turned from the opposite of the last by at most `randomness`
// degrees, shrinking to nothing when fading out; the last keyframe is no offset.
class ShakeAction : public TweenAction {
  public:
    ShakeAction(Node& node, float duration, float strength, int vibrato, float randomness,
                bool fadeOut)
        : node_(node),
          strength_(strength),
          randomness_(std::clamp(randomness, 0.0f, 360.0f)),
          fadeOut_(fadeOut) {
        // Bounded: a huge vibrato from bad data must not allocate without limit.
        float shakes = static_cast<float>(std::max(0, vibrato)) * std::max(0.0f, duration);
        // A vibrato of 10 over 0.5 seconds gives 5 keyframes. The minimum of 2 leaves room for one
        // random offset before the final zero and keeps the division by keyframes_ - 1 in Begin
        // valid.
        keyframes_ = static_cast<int>(std::lround(std::clamp(shakes, 2.0f, 10000.0f)));
    }
    void Begin() override {
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f),
            turn(0.0f, glm::radians(randomness_) / 2);
        auto randomDirection = [&] {
            for (;;) {
                // Points are drawn in a cube and kept only inside the unit sphere, so no direction
                // is favoured: (0.9, 0.9, 0) has squared length 1.62 and is drawn again. Points
                // very near the centre are dropped too, as their length is a poor divisor.
                Vec3 v(unit(Random()), unit(Random()), unit(Random()));
                float lengthSquared = glm::dot(v, v);
                if (lengthSquared > 1e-4f && lengthSquared <= 1.0f)
                    return v / std::sqrt(lengthSquared);
            }
        };
        offsets_.assign(static_cast<size_t>(keyframes_), Vec3(0.0f));
        Vec3 direction = randomDirection();
        for (int k = 0; k + 1 < keyframes_; ++k) {
            if (k > 0) {
                Vec3 axis = glm::cross(direction, randomDirection());
                // Two nearly parallel directions have a cross product close to zero, which cannot
                // be normalized, so a fixed vector stands in for the random one.
                if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(direction, Vec3(0, 1, 0.5f));
                direction = glm::angleAxis(turn(Random()), glm::normalize(axis)) * -direction;
            }
            // With 5 keyframes the fade runs 1, 0.75, 0.5, 0.25. The loop stops before the last
            // keyframe, which keeps the zero from assign.
            float fade = fadeOut_ ? 1.0f - static_cast<float>(k) / (keyframes_ - 1) : 1.0f;
            offsets_[static_cast<size_t>(k)] = direction * strength_ * fade;
        }
        applied_ = Vec3(0.0f);
    }
    // Only the change since the last offset is added, so movement by other code during the shake
    // is kept. At p = 1 the offset is zero, which takes out what the shake had added.
    void Apply(float p) override {
        Vec3 offset = OffsetAt(p);
        node_.SetLocalPosition(node_.LocalPosition() + offset - applied_);
        applied_ = offset;
    }

  private:
    // Offsets sit at times (k + 1) / keyframes; the shake starts from no offset at time 0.
    Vec3 OffsetAt(float p) const {
        if (p >= 1) return Vec3(0.0f);
        // With 5 keyframes, p = 0.5 gives 2.5, halfway from offset 1 to offset 2, and p = 0.1
        // gives 0.5, halfway from rest to offset 0.
        float scaled = std::max(0.0f, p) * keyframes_;
        // Just below p = 1 the product can round up to keyframes_, so the index is held to the
        // last one.
        int next = std::min(static_cast<int>(scaled), keyframes_ - 1);
        Vec3 from = next == 0 ? Vec3(0.0f) : offsets_[static_cast<size_t>(next - 1)];
        return glm::mix(from, offsets_[static_cast<size_t>(next)],
                        scaled - static_cast<float>(next));
    }

    Node& node_;
    float strength_, randomness_;
    bool fadeOut_;
    int keyframes_;
    std::vector<Vec3> offsets_;
    Vec3 applied_{0.0f};
};

}  // namespace

// The action holds a reference to the node, so BindTo is needed to end the tween when the node is
// destroyed. It also makes the node the target that KillAll and the like look for.
Tween Tweens::Move(Node& node, const Vec3& to, float duration, Space space) {
    return Start(std::make_unique<MoveAction>(node, to, space), duration).BindTo(node);
}

Tween Tweens::MoveAxis(Node& node, int axis, float to, float duration, Space space) {
    return Start(std::make_unique<MoveAxisAction>(node, axis, to, space), duration).BindTo(node);
}

Tween Tweens::Rotate(Node& node, const Vec3& eulerDegrees, float duration, Space space) {
    return Start(std::make_unique<RotateAction>(node, QuatFromEuler(eulerDegrees), space), duration)
        .BindTo(node);
}

Tween Tweens::RotateBy(Node& node, const Vec3& deltaDegrees, float duration) {
    return Start(std::make_unique<RotateByAction>(node, deltaDegrees), duration).BindTo(node);
}

Tween Tweens::LookAt(Node& node, const Vec3& point, float duration) {
    return Start(std::make_unique<LookAtAction>(node, point), duration).BindTo(node);
}

Tween Tweens::Scale(Node& node, const Vec3& to, float duration) {
    return Start(std::make_unique<ScaleAction>(node, to), duration).BindTo(node);
}

Tween Tweens::Path(Node& node, std::vector<Vec3> waypoints, float duration,
                   const PathOptions& options) {
    return Start(std::make_unique<PathAction>(node, std::move(waypoints), options), duration)
        .BindTo(node);
}

// The duration goes to both the action and the tween, so that vibrato counts shakes per second.
// The ease is linear to keep the keyframes evenly spaced in time.
Tween Tweens::Shake(Node& node, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Start(std::make_unique<ShakeAction>(node, duration, strength, vibrato, randomness,
                                               fadeOut),
                 duration)
        .BindTo(node)
        .SetEase(Ease::Linear);
}

// SetTarget comes first, because BindTo fills in the node only when no target is set. The tween is
// thus found by the camera's address and not by its node's, yet still ends with the node.
Tween Tweens::CameraSize(Camera& camera, float to, float duration) {
    Camera* target = &camera;
    return To([target] { return target->orthographicSize; },
              [target](const float& size) { target->orthographicSize = size; }, to, duration)
        .SetTarget(target)
        .BindTo(camera.GetNode());
}

// Shakes draw their numbers in Begin, so the seed must be set before the step on which they start.
void Tweens::SeedRandom(std::uint32_t seed) {
    Random().seed(seed);
}

}  // namespace engine
