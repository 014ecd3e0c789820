#pragma once
#include "engine/core/Math.h"

class FightStage;

enum class ProjectileKind { Plane = 0, Missile = 1, Submarine = 2, Torpedo = 3, Bomb = 4 };

// A pooled carrier of damage in a battle, moved by the frame step of its stage. It goes back to
// the stage's pool exactly once per launch: when it arrives, or when the battle is cleared.
class BattleProjectile {
  public:
    explicit BattleProjectile(ProjectileKind ofKind) : kind(ofKind) {}
    virtual ~BattleProjectile() = default;
    BattleProjectile(const BattleProjectile&) = delete;
    BattleProjectile& operator=(const BattleProjectile&) = delete;

    const ProjectileKind kind;
    engine::Vec3 position{0};
    // Unit direction of travel.
    engine::Vec3 forward{0, 0, 1};
    bool inUse = false;
    // Launches since the pool made it, so that a view can tell a reuse from the same flight.
    int launch = 0;

    virtual void Step(float dt) = 0;
    // Stops its motion and gives it back to its stage's pool.
    void Recycle();

  protected:
    friend class FightStage;
    void MoveTo(const engine::Vec3& next);
    FightStage* stage_ = nullptr;
};
