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
    if (it == params.end()) return;
    if (!it->is_object()) {
        Log::Warning("Animator \"parameters\" is not an object of names and values");
        return;
    }
    for (const auto& [name, value] : it->items()) {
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
    if (desc.contains("trigger")) {
        rule.when = When::Trigger;
        rule.parameter = params::String(desc, "trigger", "");
    } else if (desc.contains("bool")) {
        rule.when = When::Bool;
        rule.parameter = params::String(desc, "bool", "");
        rule.value = params::Bool(desc, "value", true);
    } else if (params::Bool(desc, "enable", false)) {
        rule.when = When::Enable;
    } else {
        return false;
    }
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
        Animator::EventRule rule;
        rule.event = params::String(desc, "event", "");
        rule.after = std::max(0.0f, params::Float(desc, "after", 0));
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
        std::string property = params::String(desc, "property", "position");
        if (property == "position")
            motion.property = Property::Position;
        else if (property == "rotation")
            motion.property = Property::Rotation;
        else if (property == "scale")
            motion.property = Property::Scale;
        else {
            Log::Warning("Animator motion property unknown: " + property);
            continue;
        }
        motion.node = params::String(desc, "node", "");
        motion.hasFrom = desc.contains("from");
        motion.from = params::Vector3(desc, "from", motion.from);
        motion.to = params::Vector3(desc, "to", motion.to);
        motion.duration = std::max(0.0f, params::Float(desc, "duration", motion.duration));
        std::string ease = params::String(desc, "ease", EnumName(kDefaultEase));
        if (!TryParseEnum(ease, motion.ease)) Log::Warning("Animator motion ease unknown: " + ease);
        motion.loop = params::Bool(desc, "loop", false);
        animator.AddMotion(std::move(motion));
    }
}

std::unique_ptr<Component> AnimatorFromParams(const nlohmann::json& params) {
    auto animator = std::make_unique<Animator>();
    animator->speed = params::Float(params, "speed", animator->speed);
    animator->unscaled = params::Bool(params, "unscaled", animator->unscaled);
    ReadParameters(params, *animator);
    ReadEvents(params, *animator);
    ReadMotions(params, *animator);
    return animator;
}

std::unique_ptr<Component> ParticleSystemFromParams(const nlohmann::json& params) {
    auto system = std::make_unique<ParticleSystem>();
    ParticleSystem::Settings& s = system->settings;
    s.duration = std::max(0.0f, params::Float(params, "duration", s.duration));
    s.loop = params::Bool(params, "loop", s.loop);
    s.playOnEnable = params::Bool(params, "playOnEnable", s.playOnEnable);
    s.rate = std::max(0.0f, params::Float(params, "rate", s.rate));
    s.burst = std::max(0, params::Int(params, "burst", s.burst));
    s.lifetime = std::max(0.01f, params::Float(params, "lifetime", s.lifetime));
    s.speed = params::Float(params, "speed", s.speed);
    s.speedSpread = params::Float(params, "speedSpread", s.speedSpread);
    s.direction = params::Vector3(params, "direction", s.direction);
    s.spread = params::Float(params, "spread", s.spread);
    s.radius = std::max(0.0f, params::Float(params, "radius", s.radius));
    s.gravity = params::Vector3(params, "gravity", s.gravity);
    s.startSize = params::Float(params, "startSize", s.startSize);
    s.endSize = params::Float(params, "endSize", s.endSize);
    s.startColor = params::Color(params, "startColor", s.startColor);
    s.endColor = params::Color(params, "endColor", s.endColor);
    s.maxParticles = std::clamp(params::Int(params, "maxParticles", s.maxParticles), 0, 10000);
    s.unscaled = params::Bool(params, "unscaled", s.unscaled);
    return system;
}

std::unique_ptr<Component> TrailFromParams(const nlohmann::json& params) {
    auto trail = std::make_unique<Trail>();
    trail->time = std::max(0.0f, params::Float(params, "time", trail->time));
    trail->startWidth = params::Float(params, "startWidth", trail->startWidth);
    trail->endWidth = params::Float(params, "endWidth", trail->endWidth);
    trail->startColor = params::Color(params, "startColor", trail->startColor);
    trail->endColor = params::Color(params, "endColor", trail->endColor);
    trail->minVertexDistance = params::Float(params, "minVertexDistance", trail->minVertexDistance);
    trail->emitting = params::Bool(params, "emitting", trail->emitting);
    trail->unscaled = params::Bool(params, "unscaled", trail->unscaled);
    return trail;
}

std::unique_ptr<Component> NavAgentFromParams(const nlohmann::json& params) {
    auto agent = std::make_unique<NavAgent>();
    agent->speed = params::Float(params, "speed", agent->speed);
    agent->isStopped = params::Bool(params, "stopped", agent->isStopped);
    agent->SetEnabled(params::Bool(params, "enabled", true));
    return agent;
}

}  // namespace

void RegisterAnimComponents() {
    ComponentRegistry::Register("Animator", &AnimatorFromParams);
    ComponentRegistry::Register("ParticleSystem", &ParticleSystemFromParams);
    ComponentRegistry::Register("Trail", &TrailFromParams);
    ComponentRegistry::Register("NavAgent", &NavAgentFromParams);
}

}  // namespace engine
