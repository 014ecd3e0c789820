/*
 * Shows the battle with pooled scene objects and decides nothing in the fight. On CreateBattle it
 * sets up the scene, copies its places into the stage's layout, rebuilds the stage and binds an
 * object to each unit. From then on the stage's spawn, recycle and effect events add and remove
 * objects, and Update copies positions from the stage to the scene. The view keeps its own lists
 * of the objects it took, so ClearObjects can return them whatever state the stage is in.
 */
#include "battle/FightViewMgr.h"

#include <cmath>
#include <vector>

#include "battle/BattleProjectiles.h"
#include "battle/FightMgr.h"
#include "battle/PointInfo.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "scene/AutoRecycleFX.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/EventMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenMessages.h"
#include "ui/SoundMgr.h"

namespace {

// Enemies are turned half round about the y axis, opposite to the player's unit.
const engine::Vec3 kEnemyFacing{0, 180, 0};

// The folder and name under which the object pool finds a projectile's object.
struct ProjectileLook {
    const char* folder;
    const char* name;
};

// The casts rely on the kind, which always matches the projectile's class. Planes and missiles
// also differ by side, so their isPlayer must be set before they are announced.
ProjectileLook LookOf(const BattleProjectile& projectile) {
    switch (projectile.kind) {
        case ProjectileKind::Plane:
            return static_cast<const BattlePlaneProxy&>(projectile).isPlayer
                       ? ProjectileLook{"Item", "BattlePlane"}
                       : ProjectileLook{"Item", "enemy"};
        case ProjectileKind::Missile:
            return static_cast<const BattleMissileProxy&>(projectile).isPlayer
                       ? ProjectileLook{"Battle", "missile_player"}
                       : ProjectileLook{"Battle", "missile_enemy"};
        case ProjectileKind::Submarine:
            return {"Battle", "submarine"};
        case ProjectileKind::Torpedo:
            return {"Bullet", "torpedo"};
        case ProjectileKind::Bomb:
            return {"Bullet", "nuclear"};
    }
    return {"Battle", "missile_enemy"};
}

// The look of the carrier model inside an object holding one child per model.
void ShowModel(engine::Node* item, int modelIndex) {
    if (!item) return;
    // Models count from 1 and children from 0.
    if (engine::Node* models = item->Find("ModelRoot")) deck::ShowOnly(models, modelIndex - 1);
}

// Turns a direction into angles in degrees; 57.29578 is the number of degrees in a radian. Yaw is
// measured from +z towards +x, so (1, 0, 0) gives yaw 90. Pitch is negated, so straight up, (0, 1,
// 0), gives pitch -90. The length of the direction does not matter.
engine::Vec3 AnglesOf(const engine::Vec3& forward) {
    float yaw = std::atan2(forward.x, forward.z) * 57.29578f;
    float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    float pitch = -std::atan2(forward.y, flat) * 57.29578f;
    return {pitch, yaw, 0};
}

}  // namespace

void FightViewMgr::Init() {
    if (registered_) return;
    registered_ = true;
    Listen(true);
    FightStage& stage = FightMgr::Instance().stage;
    stage.spawnAction.Add(this, [this](BattleProjectile* p) { Spawn(p); });
    stage.recycleAction.Add(this, [this](BattleProjectile* p) { Recycle(p); });
    stage.effectAction.Add(this,
                           [this](const std::string& name, engine::Vec3 at) { Effect(name, at); });
    CameraPlaces& places = CameraMgr::Instance().places;
    // Set only when no other source is there yet. The callback looks the manager up at each call,
    // so it follows whichever battle is shown.
    if (!places.battleCameraPoint)
        places.battleCameraPoint = [] { return FightViewMgr::Instance().GetCameraPos(); };
}

void FightViewMgr::Clear() {
    Listen(false);
    FightStage& stage = FightMgr::Instance().stage;
    // The subscriptions carry this object as their key, so removal takes away just its own.
    stage.spawnAction.Remove(this);
    stage.recycleAction.Remove(this);
    stage.effectAction.Remove(this);
    ClearObjects();
    registered_ = false;
}

void FightViewMgr::Listen(bool listen) {
    const std::pair<SendType, void (FightViewMgr::*)(const Args&)> handlers[] = {
        {SendType::CreateBattle, &FightViewMgr::CreateBattle},
        {SendType::ClearFight, &FightViewMgr::ClearFight}};
    ListenMessages(this, listen, handlers);
}

void FightViewMgr::CreateBattle(const Args&) {
    // Objects of the last battle go back first, while the view still knows its scene.
    ClearObjects();
    FightMgr& fight = FightMgr::Instance();
    engine::Node* battle = ObjectPool::Instance().Get("Battle", "Battle");
    if (battle && fight.info.pointInfo) {
        view.SetScene(battle, WorldMgr::Instance().GetModelIndex(),
                      fight.info.pointInfo->refMap.Index);
        colorRank_ = fight.info.pointInfo->colorRank;
        CopyLayout();
        // SetBattle has already built the stage, but with the layout held before this scene was
        // known. Building again after CopyLayout puts the units on this level's slots, and
        // BindUnits must follow, because Build replaces the units.
        fight.stage.Build();
        BindUnits();
    }
    // These messages go out even when no scene could be set up.
    Send::SendMsg(SendType::CameraToBattle);
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Battle, false));
}

// The stage moves the fight on the scene's own places.
void FightViewMgr::CopyLayout() {
    BattleLayout& layout = FightMgr::Instance().stage.layout;
    // A place the scene does not have keeps the value already in the layout.
    if (view.playerPoint) layout.playerPoint = view.playerPoint->LocalPosition();
    if (view.submarinePoint) layout.submarinePoint = view.submarinePoint->LocalPosition();
    if (view.bombPoint) layout.bombPoint = view.bombPoint->LocalPosition();
    // The slots are replaced as a whole, so none of another level remain. Their order is the order
    // of the children, which gives each enemy index its slot.
    layout.slots.clear();
    for (int i = 0; view.pointRoot && i < view.pointRoot->ChildCount(); ++i)
        layout.slots.push_back(view.pointRoot->Child(i)->LocalPosition());
}

void FightViewMgr::BindUnits() {
    FightStage& stage = FightMgr::Instance().stage;
    BindUnit(stage.playerUnit, "Battle_player", false);
    for (auto& plane : stage.planeList)
        BindUnit(*plane, "Enemy_plane", true);
    for (auto& boat : stage.boatList)
        BindUnit(*boat, "Enemy_battle_Root", true);
    // The boss unit exists in every battle as a member of the stage; only hasBoss tells whether it
    // is in use.
    if (stage.hasBoss) BindUnit(stage.bossUnit, "Boss_battle_Root", true);
}

void FightViewMgr::BindUnit(FightUnit& unit, const char* prefab, bool enemy) {
    engine::Node* item = ObjectPool::Instance().Get("Battle", prefab, view.unitRoot);
    if (!item) return;
    item->SetLocalPosition(unit.GetPosition());
    if (enemy) item->SetLocalEulerAngles(kEnemyFacing);
    int model = WorldMgr::Instance().GetModelIndex();
    engine::Node* looks = item->Find("Root");
    deck::ShowOnly(looks, model - 1);
    // Checked against the number of children, so a model without a look of its own gives null and
    // the colours are skipped.
    engine::Node* look =
        looks && model >= 1 && model <= looks->ChildCount() ? looks->Child(model - 1) : nullptr;
    // Planes hold their colours under "model", boats directly.
    engine::Node* colours = look && look->Find("model") ? look->Find("model") : look;
    // A child named Color_0 marks a node that holds colours. Without it, or with a negative rank,
    // the look keeps the colours it has.
    if (enemy && colours && colours->Find("Color_0") && colorRank_ >= 0)
        deck::ShowOnly(colours, colorRank_);
    // The death animation's end reaches the unit through the relay beside its animator.
    if (auto* anim = item->GetComponentInChildren<engine::Animator>(true))
        anim->GetNode().GetOrAddComponent<EventMgr>();
    // Binding comes after the look is shown and the relay is added, because the unit searches for
    // both at this moment.
    unit.BindObject(item);
    // Kept apart from the unit's own pointer, which the stage drops when it is cleared.
    unitObjects_.push_back(item);
}

void FightViewMgr::Update() {
    // Without a scene there is nothing to move.
    if (!view.itemGO) return;
    FightStage& stage = FightMgr::Instance().stage;
    auto follow = [](FightUnit& unit) {
        // Units are moved every frame because the group's offset changes their position during the
        // approach. A unit for which the pool had no object is passed over.
        if (unit.itemGO) unit.itemGO->SetLocalPosition(unit.GetPosition());
    };
    follow(stage.playerUnit);
    for (auto& plane : stage.planeList)
        follow(*plane);
    for (auto& boat : stage.boatList)
        follow(*boat);
    if (stage.hasBoss) follow(stage.bossUnit);
    for (auto& [projectile, item] : flying_) {
        // The projectile pointers stay valid here: the stage keeps its projectiles after a flight,
        // and Recycle removes the entry when one ends.
        item->SetLocalPosition(projectile->position);
        item->SetLocalEulerAngles(AnglesOf(projectile->forward));
    }
}

void FightViewMgr::Spawn(BattleProjectile* projectile) {
    if (!view.itemGO || !projectile) return;
    // The stage uses projectiles again, so the same pointer may come back. Giving up an object
    // still listed for it keeps the new entry from overwriting the old one and losing that object.
    Recycle(projectile);
    ProjectileLook look = LookOf(*projectile);
    engine::Node* parent = view.bulletRoot ? view.bulletRoot : view.unitRoot;
    engine::Node* item = ObjectPool::Instance().Get(look.folder, look.name, parent);
    if (!item) return;
    int model = WorldMgr::Instance().GetModelIndex();
    ShowModel(item, model);
    if (projectile->kind == ProjectileKind::Submarine) {
        // The submarine has two looks: the second belongs to the space model, the first to the
        // others.
        deck::SetActive(item->Find("submarine_1"), model != FightView::SPACE_MODEL);
        deck::SetActive(item->Find("submarine_2"), model == FightView::SPACE_MODEL);
    }
    // Placed at once, so the pooled object does not appear where its last flight ended until the
    // next Update.
    item->SetLocalPosition(projectile->position);
    item->SetLocalEulerAngles(AnglesOf(projectile->forward));
    flying_[projectile] = item;
    if (projectile->kind == ProjectileKind::Bomb) SoundMgr::Instance().PlaySound("BeforeBoom");
}

void FightViewMgr::Recycle(BattleProjectile* projectile) {
    auto found = flying_.find(projectile);
    // A projectile may have no object here, because the pool gave none or ClearObjects has already
    // returned it. The stage's later recycle event then does nothing.
    if (found == flying_.end()) return;
    ObjectPool::Instance().Recycle(found->second);
    flying_.erase(found);
}

void FightViewMgr::Effect(const std::string& name, engine::Vec3 position) {
    if (!view.itemGO) return;
    engine::Node* parent = view.bulletRoot ? view.bulletRoot : view.unitRoot;
    // An effect goes back to its pool once it has played: a battle fires thousands.
    if (engine::Node* fx = ObjectPool::Instance().Get("Particle", name, parent)) {
        fx->SetLocalPosition(position);
        // The component also marks the node as an effect, which is how ClearObjects finds those
        // still playing.
        fx->GetOrAddComponent<AutoRecycleFX>();
    }
    // The sound does not depend on the effect's object: it plays even when the pool gave none.
    if (name == "nuclearFX") SoundMgr::Instance().PlaySound("BombBoom");
}

void FightViewMgr::ClearFight(const Args&) {
    ClearObjects();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::BackToMap, false));
}

// Returns everything from the inside out: projectiles, effects, units, then the battle object that
// holds them. The effects are walked from the last child down, so a child that leaves its parent
// does not shift those still to come. Calling it again with nothing shown does nothing.
void FightViewMgr::ClearObjects() {
    for (auto& [projectile, item] : flying_)
        ObjectPool::Instance().Recycle(item);
    flying_.clear();
    // Effects still playing go back to their pool, not away inside the battle object.
    if (engine::Node* effects = view.bulletRoot ? view.bulletRoot : view.unitRoot)
        for (int i = effects->ChildCount() - 1; i >= 0; --i)
            if (effects->Child(i)->GetComponent<AutoRecycleFX>())
                ObjectPool::Instance().Recycle(effects->Child(i));
    // The fight may have unbound its units already: the objects are the view's own.
    for (auto it = unitObjects_.rbegin(); it != unitObjects_.rend(); ++it)
        ObjectPool::Instance().Recycle(*it);
    unitObjects_.clear();
    if (view.itemGO) ObjectPool::Instance().Recycle(view.itemGO);
    // Last, because it forgets the battle object and the roots used above.
    view.Clear();
}
