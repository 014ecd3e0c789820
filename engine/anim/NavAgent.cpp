/*
 * Walks enabled agents straight to their destinations, with no search for a way round obstacles.
 * SetDestination only records the goal; the shared registry, which enabling joins and disabling
 * leaves, is what StepAll goes through to move them. The path flag carries the state between the
 * two: it ends on arrival or on disabling.
 */
#include "engine/anim/NavAgent.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<NavAgent*>& Registry() {
    static std::vector<NavAgent*> agents;
    return agents;
}

// The destination brought to the walker's own height.
Vec3 OnPlane(const Vec3& point, float height) {
    return {point.x, height, point.z};
}

}  // namespace

bool NavAgent::SetDestination(const Vec3& destination) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("NavAgent: SetDestination on a disabled agent: " + GetNode().Path());
        return false;
    }
    destination_ = destination;
    hasPath_ = true;
    return true;
}

float NavAgent::RemainingDistance() const {
    if (!hasPath_) return 0;
    Vec3 position = GetNode().Position();
    return glm::length(OnPlane(destination_, position.y) - position);
}

void NavAgent::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void NavAgent::OnDisable() {
    hasPath_ = false;
    velocity_ = Vec3(0.0f);
    std::erase(Registry(), this);
    registered_ = false;
}

void NavAgent::Advance(float seconds) {
    // Cleared before the early return, so an agent that is held, has arrived or gets no time
    // reports zero velocity.
    velocity_ = Vec3(0.0f);
    if (!hasPath_ || isStopped || seconds <= 0) return;
    Node& node = GetNode();
    Vec3 position = node.Position();
    Vec3 target = OnPlane(destination_, position.y);
    Vec3 toTarget = target - position;
    float distance = glm::length(toTarget);
    // Also keeps the division below away from a zero length.
    if (distance < 1e-4f) {
        hasPath_ = false;
        return;
    }
    Vec3 direction = toTarget / distance;
    float step = std::max(0.0f, speed) * seconds;
    if (step >= distance) {
        node.SetPosition(target);
        hasPath_ = false;
    } else {
        node.SetPosition(position + direction * step);
    }
    // The distance really covered, not the nominal speed: with a step of 0.35 but 0.14 left, over
    // 0.1 seconds, this gives 1.4.
    velocity_ = direction * (std::min(step, distance) / seconds);
    node.LookAt(node.Position() + direction);
}

void NavAgent::StepAll(float seconds) {
    for (NavAgent* agent : Registry())
        agent->Advance(seconds);
}

}  // namespace engine
