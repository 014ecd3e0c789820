#pragma once

namespace engine {

// Template components of the animation stand-ins: Animator, ParticleSystem, Trail, NavAgent.
void RegisterAnimComponents();

}  // namespace engine
