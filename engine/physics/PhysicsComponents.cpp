/*
 * Registers factories that build box and sphere colliders from JSON parameters. Each factory makes
 * its collider, passes it to ReadCommon for the fields both shapes share, then reads its own
 * dimension, makes it non-negative and returns the collider as an owned Component.
 */
#include "engine/physics/PhysicsComponents.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonParams.h"

namespace engine {
namespace {

void ReadCommon(const nlohmann::json& params, Collider& collider) {
    params::Read(params, "trigger", collider.isTrigger);
    params::Read(params, "body", collider.body);
    params::Read(params, "center", collider.center);
    // The flag goes through a local because the enabled state is set by a call, not by writing a
    // field as for the values above.
    bool enabled = true;
    params::Read(params, "enabled", enabled);
    collider.SetEnabled(enabled);
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register("BoxCollider",
                                [](const nlohmann::json& params) -> std::unique_ptr<Component> {
                                    auto box = std::make_unique<BoxCollider>();
                                    ReadCommon(params, *box);
                                    params::Read(params, "size", box->size);
                                    // Negative components are mirrored, so (-2, 1, 3) becomes (2,
                                    // 1, 3); a zero stays zero and gives a flat box.
                                    box->size = glm::abs(box->size);
                                    return box;
                                });
    ComponentRegistry::Register("SphereCollider",
                                [](const nlohmann::json& params) -> std::unique_ptr<Component> {
                                    auto sphere = std::make_unique<SphereCollider>();
                                    ReadCommon(params, *sphere);
                                    params::Read(params, "radius", sphere->radius);
                                    sphere->radius = std::abs(sphere->radius);
                                    return sphere;
                                });
}

}  // namespace engine
