#include "engine/physics/PhysicsComponents.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"

namespace engine {
namespace {

void ReadCommon(const nlohmann::json& params, Collider& collider) {
    collider.isTrigger = params::Bool(params, "trigger", collider.isTrigger);
    collider.body = params::Bool(params, "body", collider.body);
    collider.center = params::Vector3(params, "center", collider.center);
    collider.SetEnabled(params::Bool(params, "enabled", true));
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register(
        "BoxCollider", [](const nlohmann::json& params) -> std::unique_ptr<Component> {
            auto box = std::make_unique<BoxCollider>();
            ReadCommon(params, *box);
            box->size = glm::abs(params::Vector3(params, "size", box->size));
            return box;
        });
    ComponentRegistry::Register(
        "SphereCollider", [](const nlohmann::json& params) -> std::unique_ptr<Component> {
            auto sphere = std::make_unique<SphereCollider>();
            ReadCommon(params, *sphere);
            sphere->radius = std::abs(params::Float(params, "radius", sphere->radius));
            return sphere;
        });
}

}  // namespace engine
