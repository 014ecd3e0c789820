/*
 * Keeps the positions of a battle: it places units for the model's entries, slides the enemy group
 * in and steps the projectiles in flight. Build needs a filled model and binds one unit to each
 * enemy; units then take projectiles from the pool here, and Recycle takes them back. The pool
 * owns its objects for the stage's whole life, while the active and free lists only point at them.
 * The view follows through the stage's events.
 */
#include "battle/FightStage.h"

#include <algorithm>

#include "battle/FightInfo.h"
#include "battle/PointInfo.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "shell/Send.h"
#include "ui/SoundMgr.h"

void FightStage::Build() {
    Clear();
    if (!fight.pointInfo) return;
    built = true;
    enemyGroupZ = layout.enemyStartZ;
    // The player's unit comes first, because the aim points of the enemy planes below are drawn
    // around it and need its stage and position.
    playerUnit.SetData(*this, fight.playerData, layout.playerPoint);
    // Each call takes two draws, x then z, from the battle's own random. The order of the draws is
    // part of the battle: another order places the units differently for the same seed.
    auto scattered = [this](int slot) {
        engine::Vec3 at = layout.Slot(slot);
        at.x += fight.RandomRange(-layout.slotScatter, layout.slotScatter);
        at.z += fight.RandomRange(-layout.slotScatter, layout.slotScatter);
        return at;
    };
    // The first PlaneCount enemies become planes and the rest boats; a negative count means no
    // planes. With a count of 2 and five enemies, indexes 0 and 1 are planes, 2 to 4 are boats,
    // and a boss takes slot 5.
    const int planes = std::max(0, fight.pointInfo->refMap.PlaneCount);
    for (int i = 0; i < static_cast<int>(fight.enemyDataList.size()); ++i) {
        FightData& data = *fight.enemyDataList[i];
        if (i < planes) {
            auto unit = std::make_unique<PlaneUnit>();
            unit->SetData(*this, data, scattered(i));
            unit->fireTarget = playerUnit.GetPlayerPoint();
            planeList.push_back(std::move(unit));
        } else {
            auto unit = std::make_unique<BoatUnit>();
            unit->SetData(*this, data, scattered(i));
            boatList.push_back(std::move(unit));
        }
    }
    hasBoss = fight.HasBoss();
    if (hasBoss)
        bossUnit.SetData(*this, fight.bossData,
                         scattered(static_cast<int>(fight.enemyDataList.size())));
}

void FightStage::EnemyMoveIn() {
    // A call during the approach is ignored, so the slide does not start over.
    if (!built || moving_) return;
    moving_ = true;
    moveTimer_ = 0;
}

void FightStage::Update(float dt) {
    if (moving_) {
        moveTimer_ += dt;
        // The time is capped at 1, so a long frame cannot carry the group past its place.
        float t = std::min(1.0f, moveTimer_ / layout.enemyMoveInSeconds);
        enemyGroupZ = layout.enemyStartZ * (1 - engine::Evaluate(engine::kDefaultEase, t));
        if (t >= 1) {
            // The state is settled before the message goes out: handlers find the group at exactly
            // 0, and the message is sent once per approach.
            moving_ = false;
            enemyGroupZ = 0;
            Send::SendMsg(SendType::StartFight);
        }
    }
    if (active_.empty()) return;
    // Launches and recycles during the step change the list: step what flew at its start.
    stepping_.clear();
    // The launch number is kept with the pointer because an object can be recycled and taken again
    // within one step. A missile noted at launch 4 that now has launch 5 is a new flight and waits
    // for the next frame. The pointers stay valid, since the pool never destroys an object between
    // battles.
    for (BattleProjectile* projectile : active_)
        stepping_.emplace_back(projectile, projectile->launch);
    for (auto [projectile, launch] : stepping_)
        if (projectile->inUse && projectile->launch == launch) projectile->Step(dt);
}

void FightStage::Clear() {
    // Stopping the approach here keeps StartFight from being posted for a battle that has been
    // cleared.
    moving_ = false;
    // Last launched first, as the scene recycles its objects.
    while (!active_.empty())
        Recycle(*active_.back());
    // Units are unbound before the lists destroy them, so their scene objects and models drop the
    // callbacks first.
    playerUnit.Clear();
    for (auto it = planeList.rbegin(); it != planeList.rend(); ++it)
        (*it)->Clear();
    for (auto it = boatList.rbegin(); it != boatList.rend(); ++it)
        (*it)->Clear();
    bossUnit.Clear();
    planeList.clear();
    boatList.clear();
    hasBoss = false;
    built = false;
}

void FightStage::CreateSubmarine() {
    if (!built) return;
    // The cast holds because Take returns an object of the kind asked for, and Make ties each kind
    // to one class.
    auto& submarine = static_cast<SubmarineProxy&>(Take(ProjectileKind::Submarine));
    submarine.position = layout.submarinePoint;
    submarine.StartMove(layout.submarineStopZ);
}

void FightStage::CreateBomb() {
    if (!built) return;
    auto& bomb = static_cast<BattleBomb&>(Take(ProjectileKind::Bomb));
    bomb.position = layout.bombPoint;
    SoundMgr::Instance().PlaySound("BeforeBoom");
    bomb.Drop();
}

FightUnit* FightStage::UnitOf(const FightData* data) {
    // Null is refused before the search: an unbound player unit has a null info too and would
    // match.
    if (!data) return nullptr;
    for (auto& unit : planeList)
        if (unit->info == data) return unit.get();
    for (auto& unit : boatList)
        if (unit->info == data) return unit.get();
    if (hasBoss && bossUnit.info == data) return &bossUnit;
    if (playerUnit.info == data) return &playerUnit;
    return nullptr;
}

engine::Vec3 FightStage::PositionOf(const FightData* data) {
    FightUnit* unit = UnitOf(data);
    // Without a unit the result is the origin, which a caller cannot tell from a unit that stands
    // there.
    return unit ? unit->GetPosition() : engine::Vec3(0);
}

std::unique_ptr<BattleProjectile> FightStage::Make(ProjectileKind kind) {
    switch (kind) {
        case ProjectileKind::Plane:
            return std::make_unique<BattlePlaneProxy>();
        case ProjectileKind::Missile:
            return std::make_unique<BattleMissileProxy>();
        case ProjectileKind::Submarine:
            return std::make_unique<SubmarineProxy>();
        case ProjectileKind::Torpedo:
            return std::make_unique<SubmarineBulletProxy>();
        case ProjectileKind::Bomb:
            break;
    }
    return std::make_unique<BattleBomb>();
}

// Reuses a free object of the same kind or makes a new one. Only the stage, the use flag and the
// launch number are set here; the rest may be left from the last flight, so the caller has to set
// the position and start the flight.
BattleProjectile& FightStage::Take(ProjectileKind kind) {
    BattleProjectile* projectile = nullptr;
    auto it = std::find_if(free_.begin(), free_.end(),
                           [kind](const BattleProjectile* p) { return p->kind == kind; });
    if (it != free_.end()) {
        projectile = *it;
        free_.erase(it);
    } else {
        all_.push_back(Make(kind));
        projectile = all_.back().get();
    }
    projectile->stage_ = this;
    projectile->inUse = true;
    ++projectile->launch;
    active_.push_back(projectile);
    ++taken_;
    return *projectile;
}

BattlePlaneProxy& FightStage::TakePlane() {
    return static_cast<BattlePlaneProxy&>(Take(ProjectileKind::Plane));
}

BattleMissileProxy& FightStage::TakeMissile(bool isPlayer, const engine::Vec3& from) {
    auto& missile = static_cast<BattleMissileProxy&>(Take(ProjectileKind::Missile));
    missile.isPlayer = isPlayer;
    missile.position = from;
    return missile;
}

SubmarineBulletProxy& FightStage::TakeTorpedo(const engine::Vec3& from) {
    auto& torpedo = static_cast<SubmarineBulletProxy&>(Take(ProjectileKind::Torpedo));
    torpedo.position = from;
    return torpedo;
}

void FightStage::Recycle(BattleProjectile& projectile) {
    // A second return would put the object on the free list twice, and two later flights would
    // then share it.
    if (!projectile.inUse) {
        engine::Log::Warning("A battle projectile was given back twice; the second is ignored");
        return;
    }
    projectile.inUse = false;
    // The search finds its entry because inUse is true exactly while the object is in the active
    // list; Take and Recycle change both together.
    active_.erase(std::find(active_.begin(), active_.end(), &projectile));
    free_.push_back(&projectile);
    ++recycled_;
    // Raised last, so listeners see the object already back in the pool.
    recycleAction.Raise(&projectile);
}

int FightStage::ActiveCount(ProjectileKind kind) const {
    return static_cast<int>(
        std::count_if(active_.begin(), active_.end(),
                      [kind](const BattleProjectile* p) { return p->kind == kind; }));
}
