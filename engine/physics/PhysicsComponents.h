#pragma once

namespace engine {

// Template components of the colliders: BoxCollider, SphereCollider.
void RegisterPhysicsComponents();

}  // namespace engine
