#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Camera;
class Node;

// What a tween changes. Begin reads the start value on the tween's first step (so a value set
// after the tween was made is where it starts); Apply writes the value at eased progress p,
// p = 1 at the end.
class TweenAction {
  public:
    virtual ~TweenAction() = default;
    virtual void Begin() = 0;
    virtual void Apply(float p) = 0;

    // Actions come and go with every tween: the memory of those gone serves the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

// A handle to one tween. Handles are cheap to copy; every call on a tween that finished or was
// killed does nothing, and the queries answer false.
class Tween {
  public:
    Tween() = default;

    // Exists: neither completed nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    // Unscaled tweens advance by real time and keep playing while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every step that changed the value.
    Tween& OnUpdate(std::function<void()> callback);
    // The object that Tweens::KillAll / PauseAll / PlayAll find the tween by.
    Tween& SetTarget(const void* target);
    // The tween dies quietly with the node (no completion); the node becomes its target when it
    // has none.
    Tween& BindTo(Node& node);

    // Ends the tween. The completion callback runs only with `complete`, after the value jumped
    // to its end.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    float Duration() const;
    float Elapsed() const;
    std::uint64_t Id() const { return id_; }

  private:
    friend class Tweens;
    explicit Tween(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

enum class Space { World, Local };

struct PathOptions {
    Space space = Space::World;
    int resolution = 10;        // straight pieces per segment when measuring
    bool orientToPath = false;  // face the direction of travel
};

// Every running tween of the process, stepped once per frame after the scene (the motion module
// does that). Node tweens target their node and die with it.
class Tweens {
  public:
    static Tween Move(Node& node, const Vec3& to, float duration, Space space = Space::World);
    // One coordinate (0 x, 1 y, 2 z); the others stay free for other tweens.
    static Tween MoveAxis(Node& node, int axis, float to, float duration,
                          Space space = Space::World);
    // To a rotation given as Euler degrees, the shortest way round.
    static Tween Rotate(Node& node, const Vec3& eulerDegrees, float duration,
                        Space space = Space::World);
    // Adds Euler degrees to the local rotation, turning all the way (720 turns twice).
    static Tween RotateBy(Node& node, const Vec3& deltaDegrees, float duration);
    // Turns to face a world point (the turn is fixed when the tween starts).
    static Tween LookAt(Node& node, const Vec3& point, float duration);
    static Tween Scale(Node& node, const Vec3& to, float duration);
    static Tween Scale(Node& node, float to, float duration) {
        return Scale(node, Vec3(to), duration);
    }
    // Along a smooth curve from the node's position through the waypoints, at constant speed.
    static Tween Path(Node& node, std::vector<Vec3> waypoints, float duration,
                      const PathOptions& options = {});
    // Shakes the local position around where it is (adding to other movement) and ends where it
    // started. `vibrato` is shakes per second, `randomness` the most degrees a shake turns from
    // the opposite of the last one (360: any direction). Linear unless an ease is set.
    static Tween Shake(Node& node, float duration, float strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
    // Orthographic size of a camera; its target is the camera, and it dies with its node.
    static Tween CameraSize(Camera& camera, float to, float duration);
    // Any float, Vec2, Vec3 or Vec4 (colour) through a getter and a setter: anchored positions,
    // group alpha, volumes. When the setter reaches into a node's components, BindTo that node
    // so the tween dies with it.
    template <typename T, typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, const T& to, float duration);
    // A number from `from` to `to`, handed to `onValue` at every step (bind it like To).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // A tween of any action.
    static Tween Start(std::unique_ptr<TweenAction> action, float duration);

    // Every tween of a target; each returns how many it touched.
    static int KillAll(const void* target, bool complete = false);
    static int PauseAll(const void* target);
    static int PlayAll(const void* target);
    static bool IsTweening(const void* target);
    static int ActiveCount();

    // Advances scaled tweens by `scaledSeconds` and unscaled ones by `unscaledSeconds`. Tweens
    // made during a step start in the next one.
    static void Step(float scaledSeconds, float unscaledSeconds);
    // Kills everything (no completions).
    static void Clear();
    // The shakes' random directions come from here.
    static void SeedRandom(std::uint32_t seed);

    // Called when a bound node is destroyed.
    static void NodeDestroyed(const Node* node);

  private:
    friend class Tween;
};

namespace tween_detail {

template <typename T>
class ValueAction : public TweenAction {
  public:
    ValueAction(std::function<T()> getter, std::function<void(const T&)> setter, const T& to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}
    void Begin() override { from_ = getter_(); }
    void Apply(float p) override { setter_(p >= 1.0f ? to_ : from_ + (to_ - from_) * p); }

  private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{}, to_;
};

}  // namespace tween_detail

template <typename T, typename Getter, typename Setter>
Tween Tweens::To(Getter getter, Setter setter, const T& to, float duration) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Vec4>,
                  "tweened values are float, Vec2, Vec3 or Vec4");
    return Start(
        std::make_unique<tween_detail::ValueAction<T>>(std::move(getter), std::move(setter), to),
        duration);
}

}  // namespace engine
