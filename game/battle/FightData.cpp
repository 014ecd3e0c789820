/*
 * Keeps the HP, attack timing and plane supply of the units in a battle. SetData prepares a unit,
 * StartFight lets its timer run, and Update raises atkAction whenever the timer is full. Damage
 * lowers HP and reports deaths and new totals through events and messages. The carrier and the
 * boss add a PlaneQueue that tells which plane goes out next.
 */
#include "battle/FightData.h"

#include "battle/FightInfo.h"
#include "battle/PointInfo.h"
#include "economy/WorldMgr.h"
#include "shell/Send.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"

void FightData::SetData(double HP, double attack, ModelType type, int index, int rank) {
    curHP = maxHP = HP;
    atk = attack;
    enemyIndex = index;
    modelType = type;
    colorRank = rank;
    isDead = canBattle = deadAniming = false;
    atkTimer = 0;
    offsetHP = 0;
    switch (type) {
        case ModelType::Plane:
            // Planes and the boss start with a full timer and attack at their first update, while
            // boats wait a whole interval. The index staggers the rhythm: plane 2 attacks every
            // 2.6 s before scaling.
            atkTimer = atkDuration = 2.0f + 0.3f * static_cast<float>(index);
            break;
        case ModelType::Boat:
            atkDuration = 2.6f + 0.3f * static_cast<float>(index);
            break;
        case ModelType::Aircraft:
            atkTimer = atkDuration = 0.5f;
            break;
        case ModelType::Player:
            atkDuration = 0.2f;
            break;
    }
    if (type == ModelType::Player)
        failEnemyMul = 1;
    else
        failEnemyMul = fight_.canWin ? 0.7f : 1.5f;
}

void FightData::Update(float dt) {
    if (!canBattle || isDead) return;
    atkTimer += dt * failEnemyMul;
    if (atkTimer >= atkDuration) {
        atkTimer = 0;
        atkAction.Raise();
    }
}

void FightData::StartFight() {
    canBattle = true;
    startAction.Raise();
}

void FightData::Damage(double d) {
    if (isDead || fight_.isFinish) return;
    curHP -= d;
    // The hit settles the reservation its plane made at launch, so the same damage is not counted
    // twice.
    if (modelType != ModelType::Player) offsetHP -= d;
    if (curHP <= 0) {
        curHP = 0;
        isDead = true;
        // A plane is gone at once; the others play their death first.
        if (modelType != ModelType::Plane) deadAniming = true;
        deadAction.Raise();
        if (modelType == ModelType::Plane) Send::SendMsg(SendType::CheckGameFinish);
        Send::SendMsg(SendType::ShackCamera);
        SoundMgr::Instance().PlaySound("dead");
        SettingsMgr::Instance().Vibrate();
    } else {
        SoundMgr::Instance().PlaySound("boom");
    }
    refreshHPAction.Raise();
    if (modelType == ModelType::Player)
        Send::SendMsg(SendType::RefreshPlayerHP,
                      Args::Of(curHP, maxHP > 0 ? static_cast<float>(curHP / maxHP) : 0.0f));
    else
        Send::SendMsg(SendType::RefreshEnemyTotalHP, Args::Of(fight_.GetEnemyTotalHP()));
}

void PlaneQueue::Fill(std::vector<std::vector<int>> lists) {
    // Take reads the first plane of a strip without checking its size, so empty strips must go.
    std::erase_if(lists, [](const std::vector<int>& list) { return list.empty(); });
    planeNumList = std::move(lists);
    planeCount = 0;
    for (const auto& list : planeNumList)
        planeCount += static_cast<int>(list.size());
    planeIndex = planeLineIndex = 0;
}

int PlaneQueue::Take(bool& lineEnded) {
    lineEnded = false;
    if (planeNumList.empty()) return 0;
    --planeCount;
    // The lists are not used up; the cursor wraps round. With strips {3, 5} and {7} the calls give
    // 3, 5, 7, 3, and lineEnded is set at 5 and 7.
    int model = planeNumList[planeLineIndex][planeIndex];
    if (++planeIndex >= static_cast<int>(planeNumList[planeLineIndex].size())) {
        planeIndex = 0;
        planeLineIndex = (planeLineIndex + 1) % static_cast<int>(planeNumList.size());
        lineEnded = true;
    }
    return model;
}

void PlayerData::SetData(double HP, double attack, ModelType type, int index, int rank) {
    FightData::SetData(HP, attack, type, index, rank);
    planes.Fill(WorldMgr::Instance().GetPlayerNumList());
    // The full count is kept as the divisor for damage per plane, since planeCount changes during
    // the fight.
    maxPlaneCount = planes.planeCount;
    isCD = false;
    cdTimer = 0;
}

void PlayerData::Update(float dt) {
    FightData::Update(dt);
    if (!canBattle || isDead || !isCD) return;
    cdTimer += dt;
    if (cdTimer >= cdDuration) {
        isCD = false;
        cdTimer = 0;
    }
}

int PlayerData::GetCurNum() {
    bool lineEnded = false;
    int model = planes.Take(lineEnded);
    // The last plane of a strip starts the pause, which Update ends after cdDuration.
    if (lineEnded) isCD = true;
    return model;
}

void BossData::SetData(double HP, double attack, ModelType type, int index, int rank) {
    FightData::SetData(HP, attack, type, index, rank);
    int levelRank = fight_.pointInfo ? fight_.pointInfo->GetRank() : 0;
    planes.Fill(WorldMgr::Instance().GetEnemyPlaneList(levelRank));
}

int BossData::GetCurNum() {
    bool lineEnded = false;
    return planes.Take(lineEnded);
}
