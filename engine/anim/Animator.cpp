#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotifyListeners.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of the authored time; that must not cost a frame.
constexpr float kTimeTolerance = 1e-4f;

std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    bool previous = it == bools_.end() ? false : it->second;
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
    if (previous == value) return;
    StopMotions(name, value);
    Schedule(EventRule::When::Bool, name, value);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    Schedule(EventRule::When::Trigger, name, true);
}

void Animator::AddRule(EventRule rule) {
    rules_.push_back(std::move(rule));
}

void Animator::AddMotion(MotionRule motion) {
    motions_.push_back(std::move(motion));
    motionTweens_.emplace_back();
    motionLegs_.emplace_back();
}

void Animator::Schedule(EventRule::When when, std::string_view parameter, bool value) {
    // A hidden animator plays nothing, so it has nothing to fire later either.
    if (!IsActiveAndEnabled()) return;
    auto matches = [&](const auto& rule) {
        return rule.when == when && rule.parameter == parameter &&
               (when != EventRule::When::Bool || rule.value == value);
    };
    for (size_t i = 0; i < rules_.size(); ++i) {
        if (!matches(rules_[i])) continue;
        bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                   [i](const Pending& pending) { return pending.rule == i; });
        if (!waiting) pending_.push_back({i, rules_[i].after});
    }
    for (size_t i = 0; i < motions_.size(); ++i)
        if (matches(motions_[i])) StartMotion(i, true, Vec3(0.0f));
}

namespace {

Vec3 Read(const Node& node, Animator::MotionRule::Property property) {
    switch (property) {
        case Animator::MotionRule::Property::Position:
            return node.LocalPosition();
        case Animator::MotionRule::Property::Rotation:
            return node.LocalEulerAngles();
        case Animator::MotionRule::Property::Scale:
            return node.LocalScale();
    }
    return Vec3(0.0f);
}

void Write(Node& node, Animator::MotionRule::Property property, const Vec3& value) {
    switch (property) {
        case Animator::MotionRule::Property::Position:
            node.SetLocalPosition(value);
            break;
        case Animator::MotionRule::Property::Rotation:
            node.SetLocalEulerAngles(value);
            break;
        case Animator::MotionRule::Property::Scale:
            node.SetLocalScale(value);
            break;
    }
}

// The same angles, each moved by whole turns to lie within half a turn of `near`.
Vec3 WithinHalfTurn(Vec3 degrees, const Vec3& near) {
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = near[axis] + std::remainder(degrees[axis] - near[axis], 360.0f);
    return degrees;
}

// One leg of a motion: from where the property is when the leg starts to `end`. Turns go the
// short way round: the start is taken within half a turn of the end.
class MotionAction : public TweenAction {
  public:
    MotionAction(Node& node, Animator::MotionRule::Property property, const Vec3& end)
        : node_(node), property_(property), end_(end) {}
    void Begin() override {
        from_ = Read(node_, property_);
        if (property_ == Animator::MotionRule::Property::Rotation)
            from_ = WithinHalfTurn(from_, end_);
    }
    void Apply(float p) override {
        Write(node_, property_, p >= 1.0f ? end_ : from_ + (end_ - from_) * p);
    }

  private:
    Node& node_;
    Animator::MotionRule::Property property_;
    Vec3 from_{0.0f}, end_;
};

}  // namespace

// Forward runs from the start (`from`, or where the target is) to `to`; a loop then runs back to
// that start and forward again.
void Animator::StartMotion(size_t index, bool forward, Vec3 start) {
    const MotionRule& motion = motions_[index];
    Node* target = motion.node.empty() ? &GetNode() : GetNode().Find(motion.node);
    if (!target) {
        Log::Warning("Animator motion: no child \"" + motion.node + "\" below " + GetNode().Path());
        return;
    }
    motionTweens_[index].Kill();
    if (forward) {
        if (motion.hasFrom) Write(*target, motion.property, motion.from);
        start = Read(*target, motion.property);
        if (motion.property == MotionRule::Property::Rotation)
            for (int axis = 0; axis < 3; ++axis)
                start[axis] =
                    motion.to[axis] + std::remainder(start[axis] - motion.to[axis], 360.0f);
    }
    Vec3 end = forward ? motion.to : start;
    Tween tween = Tweens::Start(std::make_unique<MotionAction>(*target, motion.property, end),
                                motion.duration / std::max(1e-3f, speed))
                      .SetEase(motion.ease)
                      .SetUnscaled(unscaled)
                      .SetTarget(this)
                      .BindTo(*target);
    if (motion.loop) {
        // Small enough for the callback to hold without memory of its own.
        motionLegs_[index] = {!forward, start};
        tween.OnComplete([this, index] {
            StartMotion(index, motionLegs_[index].forward, motionLegs_[index].start);
        });
    }
    motionTweens_[index] = tween;
}

void Animator::StopMotions(std::string_view boolName, bool value) {
    for (size_t i = 0; i < motions_.size(); ++i) {
        const MotionRule& motion = motions_[i];
        if (motion.when == EventRule::When::Bool && motion.parameter == boolName &&
            motion.value != value)
            motionTweens_[i].Kill();
    }
}

void Animator::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
    Schedule(EventRule::When::Enable, "", true);
}

void Animator::OnDisable() {
    pending_.clear();
    Tweens::KillAll(this);
    std::erase(Registry(), this);
    registered_ = false;
}

void Animator::Advance(float seconds) {
    for (Pending& pending : pending_) {
        pending.remaining -= seconds;
        pending.due = pending.remaining <= kTimeTolerance;
    }
    // One at a time, earliest first: a listener may hide the object (which drops the rest) or
    // set triggers, whose events wait for the next step even when they take no time.
    while (registered_) {
        auto due = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->due && (due == pending_.end() || it->remaining < due->remaining)) due = it;
        if (due == pending_.end()) return;
        std::string event = rules_[due->rule].event;
        pending_.erase(due);
        Fire(event);
    }
}

void Animator::Fire(const std::string& event) {
    NotifyListeners<AnimationEventListener>(
        GetNode(), [&](AnimationEventListener& listener) { listener.OnAnimationEvent(event); });
}

void Animator::StepAll(float scaledSeconds, float unscaledSeconds) {
    // A copy: events may enable, disable or destroy animators. Those destroyed stay in memory
    // until the scene's next frame ends, so their flags can still be read.
    static std::vector<Animator*> animators;
    animators.assign(Registry().begin(), Registry().end());
    for (Animator* animator : animators)
        if (animator->registered_)
            animator->Advance((animator->unscaled ? unscaledSeconds : scaledSeconds) *
                              std::max(0.0f, animator->speed));
}

}  // namespace engine
