#pragma once
#include <memory>
#include <vector>

#include "battle/BattleProjectile.h"
#include "engine/tween/CatmullRomPath.h"

class FightData;

// A plane of the player's carrier or of the boss: it flies a curved route past its target,
// releases a missile inside the target's trigger and flies home.
class BattlePlaneProxy : public BattleProjectile {
  public:
    static constexpr float height = 30;
    static constexpr float moveSpeed = 75;
    static constexpr float bezierDis = 50;
    static constexpr int bezierPointCount = 100;

    BattlePlaneProxy() : BattleProjectile(ProjectileKind::Plane) {}

    int lineIndex = 0;
    int modelIndex = 0;
    FightData* atkTarget = nullptr;
    bool isPlayer = true;
    double atk = 0;
    engine::Vec3 atkPos{0};
    bool released = false;
    float duration = 0;
    float elapsed = 0;

    // The damage factor of a plane model.
    static double ModelMul(int modelIndex);
    // Launches from the first take-off point; the damage is reserved on the target.
    void SetModel(int line, int model, FightData* target, const std::vector<engine::Vec3>& takeOff,
                  bool player, const std::vector<engine::Vec3>& back);
    void Step(float dt) override;

  private:
    std::unique_ptr<engine::CatmullRomPath> path_;
};

// A missile: straight to its target point, then damage.
class BattleMissileProxy : public BattleProjectile {
  public:
    static constexpr float flySpeed = 100;

    BattleMissileProxy() : BattleProjectile(ProjectileKind::Missile) {}

    bool isPlayer = false;
    int index = 0;
    engine::Vec3 from{0}, target{0};
    double atk = 0;
    FightData* atkTarget = nullptr;
    float duration = 0;
    float elapsed = 0;

    void LineAtk(int modelIndex, const engine::Vec3& point, double damage, FightData* target);
    void Step(float dt) override;
};

// The submarine skill: it surfaces and fires bursts of torpedoes until the battle is cleared.
class SubmarineProxy : public BattleProjectile {
  public:
    static constexpr float moveTime = 2.5f;
    static constexpr int shootCount = 5;
    static constexpr float shootDuration = 0.15f;
    static constexpr float waitDuration = 2;

    SubmarineProxy() : BattleProjectile(ProjectileKind::Submarine) {}

    bool canShoot = false;
    bool isShootting = false;
    int curShoot = 0;
    float shootTimer = 0;
    float moveTimer = 0;
    engine::Vec3 from{0};
    float stopZ = 0;
    // Torpedoes fired, including shots without a target.
    int shots = 0;

    void StartMove(float toZ);
    void Step(float dt) override;

  private:
    void Shoot();
};

// A torpedo: a ballistic arc to its target point, then damage. It reserves nothing.
class SubmarineBulletProxy : public BattleProjectile {
  public:
    static constexpr float flySpeed = 100;
    static constexpr float arcHeight = 50;

    SubmarineBulletProxy() : BattleProjectile(ProjectileKind::Torpedo) {}

    engine::Vec3 from{0}, target{0};
    double atk = 0;
    FightData* atkTarget = nullptr;
    float duration = 0;
    float elapsed = 0;

    void DropAtk(const engine::Vec3& point, double damage, FightData* target);
    void Step(float dt) override;
};

// The bomb skill: it falls for 1.5 s, then every enemy is destroyed.
class BattleBomb : public BattleProjectile {
  public:
    static constexpr float fallTime = 1.5f;

    BattleBomb() : BattleProjectile(ProjectileKind::Bomb) {}

    engine::Vec3 from{0};
    float elapsed = 0;

    void Drop();
    void Step(float dt) override;
};
