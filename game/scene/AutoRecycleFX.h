#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// On a pooled effect: once every particle system of the effect has stopped, the effect goes
// back to the pool.
class AutoRecycleFX : public engine::Component {
  protected:
    void OnCreate() override;

  private:
    void CheckStopped();

    std::vector<engine::ParticleSystem*> systems_;
};
