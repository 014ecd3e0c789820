#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/NotifyListeners.h"
#include "engine/scene/Node.h"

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
    if (previous != value) Schedule(EventRule::When::Bool, name, value);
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

void Animator::Schedule(EventRule::When when, std::string_view parameter, bool value) {
    // A hidden animator plays nothing, so it has nothing to fire later either.
    if (!IsActiveAndEnabled()) return;
    for (size_t i = 0; i < rules_.size(); ++i) {
        const EventRule& rule = rules_[i];
        if (rule.when != when || rule.parameter != parameter) continue;
        if (when == EventRule::When::Bool && rule.value != value) continue;
        bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                   [i](const Pending& pending) { return pending.rule == i; });
        if (!waiting) pending_.push_back({i, rule.after});
    }
}

void Animator::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
    Schedule(EventRule::When::Enable, "", true);
}

void Animator::OnDisable() {
    pending_.clear();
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
    std::vector<Animator*> animators = Registry();
    for (Animator* animator : animators)
        if (animator->registered_)
            animator->Advance((animator->unscaled ? unscaledSeconds : scaledSeconds) *
                              std::max(0.0f, animator->speed));
}

}  // namespace engine
