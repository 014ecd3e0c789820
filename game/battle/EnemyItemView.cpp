/*
 * Fills one enemy row from a level's data and later marks it as destroyed by asking the running
 * fight. The constructor sets texts, icon and count, Refresh reads the fight's result, and Recycle
 * gives the node back to the object pool.
 */
#include "battle/EnemyItemView.h"

#include <string>

#include "battle/FightMgr.h"
#include "battle/PointInfo.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/LocalAssetMgr.h"
#include "shell/ObjectPool.h"
#include "ui/Util.h"

namespace {

template <typename T>
T* Part(engine::Node* item, const char* path) {
    // A missing item, child or component ends in null rather than a crash.
    engine::Node* child = item ? item->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

int CountOf(const PointInfo& point, ModelType type) {
    switch (type) {
        case ModelType::Plane:
            return point.refMap.PlaneCount;
        case ModelType::Boat:
            return point.refMap.BoatCount;
        default:
            return point.refMap.AircraftCount;
    }
}

std::string IconName(const PointInfo& point, ModelType type) {
    std::string model = std::to_string(WorldMgr::Instance().GetModelIndex());
    // Sprite ranks count from 1: a plane of model 3 with colorRank 0 uses enemyPlane_3_1. The boss
    // icon has no rank.
    std::string rank = std::to_string(point.colorRank + 1);
    switch (type) {
        case ModelType::Plane:
            return "enemyPlane_" + model + "_" + rank;
        case ModelType::Boat:
            return "enemyBoat_" + model + "_" + rank;
        default:
            return "boss_" + model;
    }
}

}  // namespace

EnemyItemView::EnemyItemView(engine::Node* item, PointInfo* point, ModelType type, int first)
    : itemGO(item), info(point), modelType(type), firstIndex(first) {
    if (!info) return;
    count = CountOf(*info, modelType);
    Util::SetPlainText(Part<engine::ui::Text>(itemGO, "txtAtk"),
                       ToolMgr::ACNum(info->GetSingleAtk(modelType)));
    Util::SetPlainText(Part<engine::ui::Text>(itemGO, "txtHP"),
                       ToolMgr::ACNum(info->GetSingleHP(modelType)));
    Util::SetPlainText(Part<engine::ui::Text>(itemGO, "txtCount"), "X" + std::to_string(count));
    if (auto* icon = Part<engine::ui::Image>(itemGO, "icon"))
        icon->SetSprite(
            LocalAssetMgr::Instance().Load_UISprite("UI/enemyIcon", IconName(*info, modelType)));
    // Nodes are pooled, so a mark left by an earlier use must be hidden.
    if (engine::Node* dead = itemGO ? itemGO->Find("dead") : nullptr) dead->SetActive(false);
}

// A plane or boat row is marked when every enemy of its kind is destroyed.
void EnemyItemView::Refresh() {
    engine::Node* dead = itemGO ? itemGO->Find("dead") : nullptr;
    if (!dead) return;
    FightMgr& fight = FightMgr::Instance();
    // A row with no enemies starts as false, otherwise the empty loop would mark it as destroyed.
    bool allDead = count > 0;
    if (modelType == ModelType::Aircraft) {
        allDead = fight.CheckBossDead();
    } else {
        // With firstIndex 3 and count 2 this asks for enemies 3 and 4. The fight numbers planes
        // first and boats after them, so firstIndex must follow that order.
        for (int i = firstIndex; i < firstIndex + count; ++i)
            allDead = allDead && fight.CheckDead(i);
    }
    dead->SetActive(allDead);
}

void EnemyItemView::Recycle() {
    if (itemGO) ObjectPool::Instance().Recycle(itemGO);
    // Clearing the pointer keeps a second Recycle from returning the node twice and turns a later
    // Refresh into a no-op.
    itemGO = nullptr;
    info = nullptr;
}
