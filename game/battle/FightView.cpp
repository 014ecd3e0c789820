/*
 * Finds the named places inside the battle object and keeps pointers to them without owning the
 * nodes. SetScene must come first; until then, and again after Clear, the places are null. The
 * methods accept missing nodes and fall back to a default position, a null result or an immediate
 * callback.
 */
#include "battle/FightView.h"

#include <string>

#include "economy/EconomyRandom.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/DeckNodes.h"

namespace {

engine::Node* Child(engine::Node* root, const char* path) {
    return deck::FindChild(root, path, "FightView");
}

}  // namespace

void FightView::SetScene(engine::Node* battle, int modelIndex, int mapIndex) {
    itemGO = battle;
    unitRoot = Child(battle, "UnitRoot");
    enemyRoot = Child(battle, "UnitRoot/Enemy");
    playerPoint = Child(battle, "PlayerPoint");
    cameraRoot = Child(battle, "CameraRoot");
    water = Child(battle, "water");
    space = Child(battle, "Space");
    submarinePoint = Child(battle, "SubmarinePoint");
    bombPoint = Child(battle, "BombPoint");
    bulletRoot = Child(battle, "BulletRoot");
    engine::Node* points = Child(battle, "PointRoot");
    // Levels count from 1 and children from 0, so level 25 uses child 24. A level outside the
    // range leaves no slots and logs a warning.
    pointRoot = points && mapIndex >= 1 && mapIndex <= points->ChildCount()
                    ? points->Child(mapIndex - 1)
                    : nullptr;
    if (points && !pointRoot)
        engine::Log::Warning("FightView: no formation slots for level " + std::to_string(mapIndex));
    if (enemyRoot) enemyRoot->SetLocalPosition(engine::Vec3(0.0f, 0.0f, ENEMY_START_Z));
    bool inSpace = modelIndex == SPACE_MODEL;
    deck::SetActive(water, !inSpace);
    // Carrier models count from 1, so model 2 shows water child 1.
    deck::ShowOnly(water, modelIndex - 1);
    deck::SetActive(space, inSpace);
}

engine::Vec3 FightView::GetSlotPosition(int slot) const {
    // A slot that does not exist falls back to the group's origin and is still scattered.
    engine::Vec3 at(0.0f);
    if (pointRoot && slot >= 0 && slot < pointRoot->ChildCount())
        at = pointRoot->Child(slot)->LocalPosition();
    at.x += EconomyRandom::Range(-extraRange, extraRange);
    at.z += EconomyRandom::Range(-extraRange, extraRange);
    return at;
}

engine::Node* FightView::GetCameraPos() const {
    // Child 1 exists only when there are at least two children.
    return cameraRoot && cameraRoot->ChildCount() > 1 ? cameraRoot->Child(1) : nullptr;
}

void FightView::EnemyMoveIn(std::function<void()> arrived) {
    if (!enemyRoot) {
        // With no group to move, the callback runs at once, before this call returns, so that a
        // caller waiting for the arrival can go on.
        if (arrived) arrived();
        return;
    }
    // An earlier slide is stopped first, so two tweens never pull the same node. Axis 2 is z.
    engine::Tweens::KillAll(enemyRoot);
    engine::Tweens::MoveAxis(*enemyRoot, 2, 0.0f, ENEMY_MOVE_SECONDS, engine::Space::Local)
        .OnComplete(std::move(arrived));
}

void FightView::Clear() {
    // Must come before the pointers are dropped, as the tween is found by its node.
    if (enemyRoot) engine::Tweens::KillAll(enemyRoot);
    itemGO = enemyRoot = playerPoint = pointRoot = unitRoot = cameraRoot = nullptr;
    water = space = submarinePoint = bombPoint = bulletRoot = nullptr;
}
