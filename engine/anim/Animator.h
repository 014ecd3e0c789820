#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// A stand-in for an animation state machine: it keeps float and bool parameters and fires
// authored timed events. A rule says "when trigger X is set / when bool Y becomes true / when the
// animator is enabled, after t seconds fire event E"; the event calls OnAnimationEvent on every
// AnimationEventListener of the node. Time is scaled game time (or real time when `unscaled`)
// times `speed`. Disabling the animator (hiding its object) drops the events still waiting.
// Motion rules give the look: on the same causes they tween a local position, rotation or
// scale of the node or a child, once or back and forth while the cause holds.
class Animator : public Component {
  public:
    struct EventRule {
        enum class When { Trigger, Bool, Enable };
        When when = When::Trigger;
        std::string parameter;  // trigger or bool name
        bool value = true;      // Bool: fires when the bool changes to this
        float after = 0;        // seconds of animation time
        std::string event;
    };

    struct MotionRule {
        using When = EventRule::When;
        enum class Property { Position, Rotation, Scale };
        When when = When::Trigger;
        std::string parameter;
        bool value = true;
        std::string node;  // child path below the animator's node; empty: the node itself
        Property property = Property::Position;
        bool hasFrom = false;       // jump to `from` first; else start where it is
        Vec3 from{0.0f}, to{0.0f};  // local; rotation in Euler degrees
        float duration = 0.5f;
        Ease ease = kDefaultEase;
        bool loop = false;  // back and forth until the animator is disabled or the bool changes
    };

    float speed = 1;
    bool unscaled = false;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Starts the rules of the trigger; a rule still waiting from an earlier call is not started
    // again (as a state cannot be entered while it runs).
    void SetTrigger(std::string_view name);

    void AddRule(EventRule rule);
    const std::vector<EventRule>& Rules() const { return rules_; }
    void AddMotion(MotionRule motion);
    const std::vector<MotionRule>& Motions() const { return motions_; }
    int PendingEventCount() const { return static_cast<int>(pending_.size()); }

    // Advances every enabled animator and fires the events that came due, earliest first.
    static void StepAll(float scaledSeconds, float unscaledSeconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pending {
        size_t rule;
        float remaining;
        bool due = false;  // came due in the step under way
    };
    void Schedule(EventRule::When when, std::string_view parameter, bool value);
    void Advance(float seconds);
    void Fire(const std::string& event);
    void StartMotion(size_t index, bool forward, Vec3 start);
    void StopMotions(std::string_view boolName, bool value);

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<EventRule> rules_;
    std::vector<Pending> pending_;
    std::vector<MotionRule> motions_;
    std::vector<Tween> motionTweens_;  // by motion rule
    struct Leg {
        bool forward = true;
        Vec3 start{0.0f};
    };
    std::vector<Leg> motionLegs_;  // by motion rule: the next leg of a looping motion
    bool registered_ = false;
};

}  // namespace engine
