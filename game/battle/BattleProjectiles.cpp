/*
 * Moves a battle's damage carriers frame by frame and delivers their hits. A launch method fills
 * in the flight and raises the stage's spawnAction; Step then turns elapsed time into a progress
 * from 0 to 1 and a position. Planes, missiles, torpedoes and bombs go back to the pool at 1,
 * while the submarine stays and fires torpedoes in bursts. A plane reserves its damage on the
 * target and hands it to a missile in mid-flight. Apart from the plane, which starts on its own
 * route, a launch takes the current position as its start, so that must be set first.
 */
#include "battle/BattleProjectiles.h"

#include <algorithm>

#include "battle/FightData.h"
#include "battle/FightInfo.h"
#include "battle/FightStage.h"
#include "economy/WorldMgr.h"
#include "engine/tween/Ease.h"
#include "shell/Send.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

namespace {

// The point at t of the Bézier curve of all `points` (repeated linear interpolation).
engine::Vec3 Bezier(std::vector<engine::Vec3> points, float t) {
    // Each pass blends neighbours and leaves one point fewer, so three points need two passes. The
    // points are overwritten, which is why they come in by value.
    for (size_t n = points.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i)
            points[i] = glm::mix(points[i], points[i + 1], t);
    return points.empty() ? engine::Vec3(0) : points[0];
}

float Progress(float elapsed, float duration) {
    // A zero duration counts as arrived, which avoids a division by zero when start and target
    // coincide.
    return duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f;
}

}  // namespace

void BattleProjectile::Recycle() {
    if (stage_) stage_->Recycle(*this);
}

void BattleProjectile::MoveTo(const engine::Vec3& next) {
    engine::Vec3 step = next - position;
    float length = glm::length(step);
    // A step of almost no length keeps the old direction, because dividing by it would spoil the
    // unit vector.
    if (length > 1e-5f) forward = step / length;
    position = next;
}

double BattlePlaneProxy::ModelMul(int model) {
    if (model < 15) return 1.0;
    if (model <= 17) return 1.05;
    if (model <= 20) return 1.1;
    if (model <= 22) return 1.25;
    if (model <= 24) return 1.5;
    return 1.0;
}

void BattlePlaneProxy::SetModel(int line, int model, FightData* target,
                                const std::vector<engine::Vec3>& takeOff, bool player,
                                const std::vector<engine::Vec3>& back) {
    FightInfo& fight = stage_->fight;
    lineIndex = line;
    modelIndex = model;
    atkTarget = target;
    isPlayer = player;
    released = false;
    elapsed = 0;
    atkPos = stage_->PositionOf(target);
    atk = ModelMul(model) * WorldMgr::Instance().GetPlaneAtk(line);
    // The reservation counts against CheckCanAtk while the plane is on its way: a target with 100
    // HP and two planes of 60 has -20 left, so it reads as covered.
    if (target) target->AddOffsetDamage(atk);

    std::vector<engine::Vec3> controls = takeOff;
    // A control point above the target pulls the curve towards it, but the curve need not pass
    // through it. The flight can therefore miss the trigger radius, and Step has to handle that.
    controls.emplace_back(atkPos.x + fight.RandomRange(-bezierDis, bezierDis), atkPos.y + height,
                          atkPos.z + fight.RandomRange(-bezierDis, bezierDis));
    for (size_t i = 0; i < back.size(); ++i) {
        engine::Vec3 point = back[i];
        // The last point is not scattered, so the route ends exactly at the given place.
        if (i + 1 < back.size()) {
            point.x += fight.RandomRange(-bezierDis, bezierDis);
            point.z += fight.RandomRange(-bezierDis, bezierDis);
        }
        controls.push_back(point);
    }
    std::vector<engine::Vec3> samples;
    samples.reserve(bezierPointCount);
    // Here t stops at 0.99, so the last sample is replaced by the end point below.
    for (int i = 0; i < bezierPointCount; ++i)
        samples.push_back(Bezier(controls, static_cast<float>(i) / bezierPointCount));
    samples.back() = controls.back();
    float length = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        length += glm::distance(samples[i - 1], samples[i]);
    // The length of the sampled line sets the flight time: 300 units at speed 75 take 4 s.
    duration = length / moveSpeed;
    position = samples.front();
    path_ = std::make_unique<engine::CatmullRomPath>(std::move(samples), 10);
    stage_->spawnAction.Raise(this);
}

void BattlePlaneProxy::Step(float dt) {
    FightInfo& fight = stage_->fight;
    elapsed += dt;
    float t = Progress(elapsed, duration);
    MoveTo(path_->PointAt(t));
    if (!released && atkTarget) {
        FightUnit* unit = stage_->UnitOf(atkTarget);
        // The released flag limits a flight to one missile. It starts 5 below the plane and flies
        // to atkPos, the place noted at launch, not to where the target is now.
        if (unit && glm::distance(position, unit->GetPosition()) <= unit->triggerRadius) {
            released = true;
            engine::Vec3 from = position - engine::Vec3(0, 5, 0);
            stage_->TakeMissile(isPlayer, from).LineAtk(modelIndex, atkPos, atk, atkTarget);
        }
    }
    if (t < 1) return;
    bool carrierDead = isPlayer ? fight.CheckPlayerDead() : fight.bossData.isDead;
    if (carrierDead) stage_->effectAction.Raise("ExplosionFX_1", position);
    // A plane that never reached its target's trigger gives its reserve back.
    if (!released && atkTarget) atkTarget->AddOffsetDamage(-atk);
    // The side is copied first, since after Recycle the plane belongs to the pool and may be
    // launched again.
    const bool player = isPlayer;
    Recycle();
    Send::SendMsg(SendType::AddBattlePlaneCount, Args::Of(player));
}

void BattleMissileProxy::LineAtk(int modelIndex, const engine::Vec3& point, double damage,
                                 FightData* targetData) {
    index = modelIndex;
    from = position;
    target = point;
    atk = damage;
    atkTarget = targetData;
    elapsed = 0;
    duration = glm::distance(from, target) / flySpeed;
    // Moving to the target and straight back leaves the position unchanged but turns forward
    // towards the target before the view hears of the missile.
    MoveTo(target);
    position = from;
    stage_->spawnAction.Raise(this);
}

void BattleMissileProxy::Step(float dt) {
    elapsed += dt;
    float t = Progress(elapsed, duration);
    MoveTo(glm::mix(from, target, t));
    if (t < 1) return;
    stage_->effectAction.Raise("ExplosionFX_1", position);
    // Target and damage are copied out because the missile is back in the pool before the hit is
    // dealt.
    FightData* hit = atkTarget;
    const double damage = atk;
    Recycle();
    if (hit) hit->Damage(damage);
}

void SubmarineProxy::StartMove(float toZ) {
    from = position;
    stopZ = toZ;
    moveTimer = 0;
    canShoot = isShootting = false;
    curShoot = 0;
    shootTimer = 0;
    shots = 0;
    stage_->spawnAction.Raise(this);
}

void SubmarineProxy::Step(float dt) {
    if (!canShoot) {
        moveTimer += dt;
        float t = Progress(moveTimer, moveTime);
        engine::Vec3 next = from;
        next.z = from.z + (stopZ - from.z) * engine::Evaluate(engine::Ease::OutQuad, t);
        MoveTo(next);
        if (t >= 1) {
            canShoot = isShootting = true;
            // A full timer lets the first torpedo go at the next step instead of 0.15 s later.
            shootTimer = shootDuration;
        }
        return;
    }
    shootTimer += dt;
    if (isShootting) {
        if (shootTimer < shootDuration) return;
        shootTimer = 0;
        Shoot();
        if (++curShoot >= shootCount) isShootting = false;
    } else if (shootTimer >= waitDuration) {
        // The timer is not reset here: it already exceeds shootDuration, so the new burst also
        // begins at the next step.
        curShoot = 0;
        isShootting = true;
    }
}

void SubmarineProxy::Shoot() {
    ++shots;
    FightInfo& fight = stage_->fight;
    if (fight.CheckEnemyCount() <= 0) return;
    FightData* target = fight.GetBattlePlaneTarget();
    // The target choice can return null or a boss that is already dead, so both are checked.
    if (!target || target->isDead) return;
    engine::Vec3 at = position + stage_->layout.submarineShootOffset;
    stage_->effectAction.Raise("fire", at);
    stage_->TakeTorpedo(at).DropAtk(stage_->PositionOf(target), fight.GetSubmarineAtk(), target);
}

void SubmarineBulletProxy::DropAtk(const engine::Vec3& point, double damage,
                                   FightData* targetData) {
    from = position;
    target = point;
    atk = damage;
    atkTarget = targetData;
    elapsed = 0;
    // The time comes from the straight distance, so the arc does not lengthen the flight.
    duration = glm::distance(from, target) / flySpeed;
    forward = engine::Vec3(0, 1, 0);
    stage_->spawnAction.Raise(this);
}

void SubmarineBulletProxy::Step(float dt) {
    elapsed += dt;
    float p = Progress(elapsed, duration);
    engine::Vec3 next = glm::mix(from, target, p);
    // The added height is 0 at both ends and peaks halfway: 4 * 50 * 0.5 * 0.5 = 50.
    next.y += 4 * arcHeight * p * (1 - p);
    MoveTo(next);
    if (p < 1) return;
    stage_->effectAction.Raise("ExplosionFX_1", position);
    FightData* hit = atkTarget;
    const double damage = atk;
    Recycle();
    if (hit) hit->Damage(damage);
}

void BattleBomb::Drop() {
    from = position;
    elapsed = 0;
    forward = engine::Vec3(0, -1, 0);
    stage_->spawnAction.Raise(this);
}

void BattleBomb::Step(float dt) {
    elapsed += dt;
    float t = Progress(elapsed, fallTime);
    // The bomb falls at constant speed to height 0: from 60 it is at 30 after 0.75 s.
    MoveTo(engine::Vec3(from.x, from.y * (1 - t), from.z));
    if (t < 1) return;
    // The stage is held in a local because it is still needed after the bomb is recycled.
    FightStage& stage = *stage_;
    stage.effectAction.Raise("nuclearFX", position);
    SoundMgr::Instance().PlaySound("BombBoom");
    SettingsMgr::Instance().Vibrate();
    Send::SendMsg(SendType::ShackCamera);
    Recycle();
    stage.fight.BombDamage();
}
