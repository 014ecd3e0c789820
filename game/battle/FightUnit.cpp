/*
 * Connects each fight model entry to a place on the stage and, if there is one, to a scene object.
 * SetData subscribes the unit to its model's attack, death, start and HP events; BindObject then
 * adds the HP bar, the effects and the animator. Attacks take a projectile from the stage and
 * launch it at once. A death with an animator lasts until the animation's relay calls DeadFinish,
 * which reports to the fight. Clear undoes both bindings, and SetData calls it first.
 */
#include "battle/FightUnit.h"

#include "battle/BattleProjectiles.h"
#include "battle/FightData.h"
#include "battle/FightInfo.h"
#include "battle/FightStage.h"
#include "battle/FightView.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "shell/EventMgr.h"
#include "shell/Send.h"

FightUnit::~FightUnit() {
    // The model's callbacks hold this unit's address, so they must be removed before the unit is
    // gone.
    FightUnit::Clear();
}

void FightUnit::SetData(FightStage& stage, FightData& data, const engine::Vec3& position) {
    // Releases the former model and object first; a unit used again would otherwise still react to
    // its old model.
    Clear();
    stage_ = &stage;
    info = &data;
    localPosition = position;
    triggerRadius = 0;
    // The callbacks call virtual methods, so each kind of unit answers with its own attack, death
    // and start.
    data.atkAction.Add(this, [this] { Atk(); });
    data.deadAction.Add(this, [this] { Dead(); });
    data.startAction.Add(this, [this] { StartBattle(); });
    data.refreshHPAction.Add(this, [this] { RefreshAction(); });
}

void FightUnit::BindObject(engine::Node* node) {
    UnbindObject();
    itemGO = node;
    if (!node) return;
    anim = node->GetComponentInChildren<engine::Animator>(true);
    // The relay is looked up beside the animator, so it has to be on that node before the unit is
    // bound.
    animEvent = anim ? anim->GetNode().GetComponent<EventMgr>() : nullptr;
    if (animEvent) {
        // Both relay events lead to the same end. DeadFinish acts only while the death is running,
        // so a second event does nothing.
        animEvent->deadFinish = [this] { DeadFinish(); };
        animEvent->playerDeadAction = [this] { DeadFinish(); };
    }
    hpGO = node->Find("HPRoot");
    txtHP = hpGO && hpGO->Find("txtHP") ? hpGO->Find("txtHP")->GetComponent<engine::ui::Text>()
                                        : nullptr;
    imgHPFill = hpGO && hpGO->Find("fill") ? hpGO->Find("fill")->GetComponent<engine::ui::Image>()
                                           : nullptr;
    brokenFX = node->Find("brokenFX");
    // Comes last, because it uses the nodes found above.
    InitView();
}

void FightUnit::InitView() {
    deck::SetActive(hpGO, true);
    deck::SetActive(brokenFX, false);
    deck::SetActive(itemGO->Find("youSignRoot"), true);
    deck::SetActive(itemGO->Find("disappearAnimWater"),
                    WorldMgr::Instance().GetModelIndex() != FightView::SPACE_MODEL);
    RefreshAction();
}

void FightUnit::RefreshAction() {
    if (!info) return;
    if (txtHP) txtHP->SetText(ToolMgr::ACNum(info->curHP) + "/" + ToolMgr::ACNum(info->maxHP));
    // A maxHP of 0 shows an empty bar instead of dividing by zero.
    if (imgHPFill)
        imgHPFill->SetFillAmount(info->maxHP > 0 ? static_cast<float>(info->curHP / info->maxHP)
                                                 : 0.0f);
}

void FightUnit::UnbindObject() {
    if (animEvent) {
        // The relay stays on the scene object, which may serve another unit later, so it must not
        // keep calls to this one.
        animEvent->deadFinish = nullptr;
        animEvent->playerDeadAction = nullptr;
    }
    anim = nullptr;
    animEvent = nullptr;
    itemGO = nullptr;
    hpGO = brokenFX = nullptr;
    txtHP = nullptr;
    imgHPFill = nullptr;
}

void FightUnit::Clear() {
    // Works on a unit that was never bound as well, since each binding is checked for null before
    // it is released.
    UnbindObject();
    if (info) {
        info->atkAction.Remove(this);
        info->deadAction.Remove(this);
        info->startAction.Remove(this);
        info->refreshHPAction.Remove(this);
    }
    info = nullptr;
    stage_ = nullptr;
}

engine::Vec3 FightUnit::GetPosition() const {
    // The approach moves the enemies only. With a group offset of 100, an enemy whose formation z
    // is 20 stands at z 120, while the player's unit stays at its own position.
    if (!stage_ || !info || info->modelType == ModelType::Player) return localPosition;
    return localPosition + engine::Vec3(0, 0, stage_->enemyGroupZ);
}

void FightUnit::Dead() {
    deck::SetActive(hpGO, false);
    deck::SetActive(brokenFX, true);
    // Without an animator nothing would ever end the death.
    if (!anim) {
        DeadFinish();
        return;
    }
    // The death is not over yet: the animation's relay calls DeadFinish at its end. Carrier model
    // 3 has a trigger of its own.
    anim->SetTrigger(WorldMgr::Instance().GetModelIndex() == 3 ? "Dead3" : "Dead");
}

void FightUnit::DeadFinish() {
    if (!info || !info->deadAniming) return;
    // Reset before the message is sent, because the finish check does not count the battle as won
    // while an enemy is still dying.
    info->deadAniming = false;
    Send::SendMsg(SendType::CheckGameFinish);
}

void FightUnit::StartBattle() {
    if (!stage_) return;
    engine::Vec3 me = GetPosition();
    engine::Vec3 player = stage_->layout.playerPoint;
    // Three quarters of the distance to the player, with the unit's own height left out: an enemy
    // 200 away gets a radius of 150. It depends on the group's offset at this moment, so a start
    // during the approach would give too large a sphere.
    triggerRadius = 0.75f * glm::distance(engine::Vec3(me.x, 0, me.z), player);
}

void PlayerUnit::StartBattle() {
    if (stage_) triggerRadius = stage_->layout.playerTriggerRadius;
}

void PlayerUnit::DeadFinish() {
    if (!info || !info->deadAniming || !stage_) return;
    info->deadAniming = false;
    // Tells the model directly that the battle is lost, where enemies post a check for a win.
    stage_->fight.PlayerDeadFinish();
}

engine::Vec3 PlayerUnit::GetPlayerPoint() const {
    FightInfo& fight = stage_->fight;
    engine::Vec3 point = GetPosition();
    // Whole steps from -10 to 9, both included, on x and z. Every call takes two of the battle's
    // draws, so an extra call changes everything drawn after it.
    point.x += static_cast<float>(fight.RandomRange(-10, 9));
    point.z += static_cast<float>(fight.RandomRange(-10, 9));
    return point;
}

void PlayerUnit::Atk() {
    FightInfo& fight = stage_->fight;
    PlayerData& player = fight.playerData;
    // All reasons not to fly are checked before a plane is taken, so no projectile leaves the pool
    // without being launched.
    if (fight.CheckEnemyCount() <= 0 || player.planes.planeCount <= 0 || player.isCD) return;
    FightData* target = fight.GetBattlePlaneTarget();
    if (!target || target->isDead) return;
    int line = player.planes.planeLineIndex;
    int model = player.GetCurNum();
    const BattleLayout& layout = stage_->layout;
    engine::Vec3 targetPos = stage_->PositionOf(target);
    // The way back depends on the target's side: path 0 for a negative x, path 1 for zero or more.
    const auto& back = layout.playerBack[targetPos.x < 0 ? 0 : 1];
    stage_->TakePlane().SetModel(line, model, target, layout.playerTakeOff, true, back);
}

void BossUnit::Atk() {
    FightInfo& fight = stage_->fight;
    BossData& boss = fight.bossData;
    if (fight.playerData.isDead || boss.planes.planeCount <= 0) return;
    int line = boss.planes.planeLineIndex;
    int model = boss.GetCurNum();
    engine::Vec3 me = GetPosition();
    // The boss has no fixed runway in the layout: its paths are offsets added to where it stands
    // at launch.
    std::vector<engine::Vec3> takeOff, back;
    for (const auto& offset : stage_->layout.bossTakeOffOffsets)
        takeOff.push_back(me + offset);
    for (const auto& offset : stage_->layout.bossBackOffsets)
        back.push_back(me + offset);
    stage_->TakePlane().SetModel(line, model, &fight.playerData, takeOff, false, back);
}

void BoatUnit::Atk() {
    FightInfo& fight = stage_->fight;
    if (fight.playerData.isDead) return;
    const auto& cannons = stage_->layout.boatCannonOffsets;
    // Without cannons nothing is fired; this also keeps the division below from dividing by zero.
    if (cannons.empty()) return;
    // One aim point is drawn for the whole salvo, so all its missiles head for the same spot.
    engine::Vec3 aim = stage_->playerUnit.GetPlayerPoint();
    // The cannons share the attack: 90 over three cannons is 30 for each missile, so their number
    // does not change the total.
    double each = info->atk / static_cast<double>(cannons.size());
    for (const auto& offset : cannons) {
        engine::Vec3 from = GetPosition() + offset;
        stage_->effectAction.Raise("fire", from);
        BattleMissileProxy& missile = stage_->TakeMissile(false, from);
        missile.LineAtk(0, aim, each, &fight.playerData);
    }
}

void PlaneUnit::Atk() {
    FightInfo& fight = stage_->fight;
    if (fight.playerData.isDead) return;
    engine::Vec3 from = GetPosition() + stage_->layout.planeFireOffset;
    stage_->effectAction.Raise("fire", from);
    // A single missile carries the whole attack, and it goes to the aim point fixed in Build
    // rather than to a new draw.
    stage_->TakeMissile(false, from).LineAtk(0, fireTarget, info->atk, &fight.playerData);
}

engine::Node* PlaneUnit::Look() const {
    engine::Node* looks = itemGO ? itemGO->Find("Root") : nullptr;
    // The first active child counts as the look, so the right one must be shown before the unit is
    // bound.
    for (int i = 0; looks && i < looks->ChildCount(); ++i)
        if (looks->Child(i)->ActiveSelf()) return looks->Child(i);
    return nullptr;
}

void PlaneUnit::InitView() {
    engine::Node* look = Look();
    if (!look) return;
    // Undoes what Dead hid, since the object may come from an earlier battle.
    deck::SetActive(look->Find("model"), true);
    deck::SetActive(look->Find("enemyGlow"), true);
}

void PlaneUnit::Dead() {
    engine::Node* look = Look();
    if (!look) return;
    deck::SetActive(look->Find("model"), false);
    deck::SetActive(look->Find("enemyGlow"), false);
    engine::Node* fx = look->Find("destroyFX");
    if (auto* particles = fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr)
        particles->Play();
}
