/*
 * Builds the animation components from the JSON parameters of a template. RegisterAnimComponents
 * hands one factory per component name to the registry, so it has to run before templates that use
 * those names are built. Each factory creates its component, reads the parameters into it, limits
 * some of the numbers to a usable range and returns ownership to the caller. The animator's lists
 * of parameters, events and motions have readers of their own, which warn about a malformed entry
 * and go on with the next, so one mistake does not cost the whole component.
 */
#include "engine/anim/AnimComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/NavAgent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Trail.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"

namespace engine {
namespace {

void ReadParameters(const nlohmann::json& params, Animator& animator) {
    auto it = params.find("parameters");
    // Leaving the key out is normal and stays silent; only a value of the wrong kind is worth a
    // warning.
    if (it == params.end()) return;
    if (!it->is_object()) {
        Log::Warning("Animator \"parameters\" is not an object of names and values");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        // Whole numbers count as numbers too, so a value of 3 is stored as the float 3.0, while
        // true and false go to the separate set of bools.
        if (value.is_boolean())
            animator.SetBool(name, value.get<bool>());
        else if (value.is_number())
            animator.SetFloat(name, value.get<float>());
        else
            Log::Warning("Animator parameter \"" + name + "\" is neither a number nor true/false");
    }
}

// The cause of a rule: "trigger", "bool" (+ "value") or "enable"; false when it names none.
template <typename Rule>
bool ReadCause(const nlohmann::json& desc, Rule& rule) {
    using When = Animator::EventRule::When;
    // The order decides when a rule names several causes: "trigger" wins over "bool", and "bool"
    // over "enable".
    if (desc.contains("trigger")) {
        rule.when = When::Trigger;
        params::Read(desc, "trigger", rule.parameter);
    } else if (desc.contains("bool")) {
        rule.when = When::Bool;
        params::Read(desc, "bool", rule.parameter);
        // Which change the rule answers. The animator schedules bool rules only when the bool
        // really changes, so a rule with false fires on the step from true to false and not while
        // it stays false.
        params::Read(desc, "value", rule.value);
    } else {
        bool enable = false;
        params::Read(desc, "enable", enable);
        // Writing "enable": false is the same as naming no cause at all.
        if (!enable) return false;
        // No parameter is read here: OnEnable schedules with an empty name, and a rule must match
        // both the cause and the name to run.
        rule.when = When::Enable;
    }
    // A trigger or a bool with an empty name is refused, since it could not be told from other
    // nameless ones.
    return rule.when == When::Enable || !rule.parameter.empty();
}

void ReadEvents(const nlohmann::json& params, Animator& animator) {
    auto it = params.find("events");
    if (it == params.end()) return;
    if (!it->is_array()) {
        Log::Warning("Animator \"events\" is not a list");
        return;
    }
    for (const auto& desc : *it) {
        // Made anew for each entry, so nothing carries over from the one before.
        Animator::EventRule rule;
        // Read ahead of the cause, so that the warning below can name the event.
        params::Read(desc, "event", rule.event);
        params::Read(desc, "after", rule.after);
        // A negative delay becomes 0, which fires on the animator's next step. The delay runs at
        // the animator's speed: 0.5 s at speed 2 is over after 0.25 s.
        rule.after = std::max(0.0f, rule.after);
        if (!ReadCause(desc, rule) || rule.event.empty()) {
            Log::Warning("Animator event \"" + rule.event +
                         "\" needs a trigger, bool or enable, and a name");
            continue;
        }
        animator.AddRule(std::move(rule));
    }
}

void ReadMotions(const nlohmann::json& params, Animator& animator) {
    auto it = params.find("motions");
    if (it == params.end()) return;
    if (!it->is_array()) {
        Log::Warning("Animator \"motions\" is not a list");
        return;
    }
    using Property = Animator::MotionRule::Property;
    for (const auto& desc : *it) {
        Animator::MotionRule motion;
        if (!ReadCause(desc, motion)) {
            Log::Warning("Animator motion names no trigger, bool or enable");
            continue;
        }
        // The property used when the entry names none.
        std::string property = "position";
        params::Read(desc, "property", property);
        if (property == "position")
            motion.property = Property::Position;
        else if (property == "rotation")
            motion.property = Property::Rotation;
        else if (property == "scale")
            motion.property = Property::Scale;
        else {
            // Without a known property there is nothing to animate, so the whole motion is
            // dropped; an unknown ease further down only warns, and the motion is still added.
            Log::Warning("Animator motion property unknown: " + property);
            continue;
        }
        // When empty, the motion moves the animator's own node. Otherwise the child is looked up
        // each time the motion starts, so a wrong name shows up only then.
        params::Read(desc, "node", motion.node);
        // Kept apart from the value, because a start of all zeros is a valid one. Without "from",
        // the motion begins wherever the node is at that moment.
        motion.hasFrom = desc.contains("from");
        params::Read(desc, "from", motion.from);
        params::Read(desc, "to", motion.to);
        params::Read(desc, "duration", motion.duration);
        // StartMotion divides this by the speed, so a motion of 1 s takes 0.5 s at speed 2.
        motion.duration = std::max(0.0f, motion.duration);
        // Starting from the name of the default makes an entry without "ease" parse back to that
        // same default.
        std::string ease = EnumName(motion.ease);
        params::Read(desc, "ease", ease);
        if (!TryParseEnum(ease, motion.ease)) Log::Warning("Animator motion ease unknown: " + ease);
        params::Read(desc, "loop", motion.loop);
        animator.AddMotion(std::move(motion));
    }
}

std::unique_ptr<Component> AnimatorFromParams(const nlohmann::json& params) {
    auto animator = std::make_unique<Animator>();
    params::Read(params, "speed", animator->speed);
    params::Read(params, "unscaled", animator->unscaled);
    // The starting values go in before any rule or motion exists, so setting a bool to true here
    // cannot set one off.
    ReadParameters(params, *animator);
    ReadEvents(params, *animator);
    ReadMotions(params, *animator);
    return animator;
}

std::unique_ptr<Component> ParticleSystemFromParams(const nlohmann::json& params) {
    auto system = std::make_unique<ParticleSystem>();
    // A reference, so the reads below write straight into the new system's settings.
    ParticleSystem::Settings& s = system->settings;
    params::Read(params, "duration", s.duration);
    params::Read(params, "loop", s.loop);
    params::Read(params, "playOnEnable", s.playOnEnable);
    params::Read(params, "rate", s.rate);
    params::Read(params, "burst", s.burst);
    params::Read(params, "lifetime", s.lifetime);
    params::Read(params, "speed", s.speed);
    params::Read(params, "speedSpread", s.speedSpread);
    params::Read(params, "direction", s.direction);
    params::Read(params, "spread", s.spread);
    params::Read(params, "radius", s.radius);
    params::Read(params, "gravity", s.gravity);
    params::Read(params, "startSize", s.startSize);
    params::Read(params, "endSize", s.endSize);
    params::ReadColor(params, "startColor", s.startColor);
    params::ReadColor(params, "endColor", s.endColor);
    params::Read(params, "maxParticles", s.maxParticles);
    params::Read(params, "unscaled", s.unscaled);
    // The limits come after all the reads, so they hold for the defaults as well as for the values
    // from the template.
    s.duration = std::max(0.0f, s.duration);
    s.rate = std::max(0.0f, s.rate);
    s.burst = std::max(0, s.burst);
    // Unlike the other limits, this one stays above zero: a lifetime of 0 or less becomes 0.01.
    s.lifetime = std::max(0.01f, s.lifetime);
    s.radius = std::max(0.0f, s.radius);
    // Bounded on both sides: 25,000 becomes 10,000, and a negative number becomes 0.
    s.maxParticles = std::clamp(s.maxParticles, 0, 10000);
    return system;
}

std::unique_ptr<Component> TrailFromParams(const nlohmann::json& params) {
    auto trail = std::make_unique<Trail>();
    params::Read(params, "time", trail->time);
    trail->time = std::max(0.0f, trail->time);
    params::Read(params, "startWidth", trail->startWidth);
    params::Read(params, "endWidth", trail->endWidth);
    params::ReadColor(params, "startColor", trail->startColor);
    params::ReadColor(params, "endColor", trail->endColor);
    params::Read(params, "minVertexDistance", trail->minVertexDistance);
    params::Read(params, "emitting", trail->emitting);
    params::Read(params, "unscaled", trail->unscaled);
    return trail;
}

std::unique_ptr<Component> NavAgentFromParams(const nlohmann::json& params) {
    auto agent = std::make_unique<NavAgent>();
    params::Read(params, "speed", agent->speed);
    params::Read(params, "stopped", agent->isStopped);
    // Read into a local because the flag has to go through SetEnabled; an agent whose template
    // does not mention it is enabled.
    bool enabled = true;
    params::Read(params, "enabled", enabled);
    agent->SetEnabled(enabled);
    return agent;
}

}  // namespace

void RegisterAnimComponents() {
    // These names are the ones templates use, so renaming one here means changing the templates
    // with it.
    ComponentRegistry::Register("Animator", &AnimatorFromParams);
    ComponentRegistry::Register("ParticleSystem", &ParticleSystemFromParams);
    ComponentRegistry::Register("Trail", &TrailFromParams);
    ComponentRegistry::Register("NavAgent", &NavAgentFromParams);
}

}  // namespace engine
