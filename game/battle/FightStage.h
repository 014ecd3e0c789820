#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLayout.h"
#include "battle/BattleProjectiles.h"
#include "battle/FightUnit.h"
#include "battle/ModelEvent.h"

class FightInfo;

// The battle on the scene's positions: the units of the fight model at their places, the enemy
// group's approach, and every plane, missile, submarine, torpedo and bomb in flight. One stage
// serves every battle: Build fills it from the fight model, Clear empties it.
class FightStage {
  public:
    explicit FightStage(FightInfo& info) : fight(info) {}
    FightStage(const FightStage&) = delete;
    FightStage& operator=(const FightStage&) = delete;

    FightInfo& fight;
    BattleLayout layout;
    PlayerUnit playerUnit;
    std::vector<std::unique_ptr<PlaneUnit>> planeList;
    std::vector<std::unique_ptr<BoatUnit>> boatList;
    BossUnit bossUnit;
    bool hasBoss = false;
    // The enemy group's offset along z: from the layout's start to 0 during the approach.
    float enemyGroupZ = 0;
    bool built = false;

    // A projectile was launched: it is in use, at its start, with its flight set.
    ModelEvent<BattleProjectile*> spawnAction;
    // A projectile went back to the pool.
    ModelEvent<BattleProjectile*> recycleAction;
    // An effect plays at a position: "fire", "ExplosionFX_1", "nuclearFX".
    ModelEvent<const std::string&, engine::Vec3> effectAction;

    // Places the units of the fight model (after FightInfo::SetData).
    void Build();
    // The enemy group slides in; StartFight is posted when it arrives.
    void EnemyMoveIn();
    void Update(float dt);
    // Every projectile goes back to the pool, every unit is unbound.
    void Clear();

    void CreateSubmarine();
    void CreateBomb();

    // The unit that holds `data`; nullptr when none does.
    FightUnit* UnitOf(const FightData* data);
    engine::Vec3 PositionOf(const FightData* data);

    // A projectile from the pool, to be launched by the caller.
    BattlePlaneProxy& TakePlane();
    BattleMissileProxy& TakeMissile(bool isPlayer, const engine::Vec3& from);
    SubmarineBulletProxy& TakeTorpedo(const engine::Vec3& from);
    void Recycle(BattleProjectile& projectile);

    const std::vector<BattleProjectile*>& Active() const { return active_; }
    int ActiveCount(ProjectileKind kind) const;
    int TakenCount() const { return taken_; }
    int RecycledCount() const { return recycled_; }
    // Objects the pool made; reuse keeps it at the most that flew at once.
    int PooledCount() const { return static_cast<int>(all_.size()); }

  private:
    BattleProjectile& Take(ProjectileKind kind);
    static std::unique_ptr<BattleProjectile> Make(ProjectileKind kind);

    bool moving_ = false;
    float moveTimer_ = 0;
    std::vector<std::unique_ptr<BattleProjectile>> all_;
    std::vector<BattleProjectile*> free_;
    std::vector<BattleProjectile*> active_;
    std::vector<std::pair<BattleProjectile*, int>> stepping_;
    int taken_ = 0;
    int recycled_ = 0;
};
