/*
 * Decides whether the next campaign level is worth fighting, from its price, its strength and the
 * last defeat reported through Lost.
 */
#include "battle/CampaignChoice.h"

#include "battle/FightInfo.h"
#include "battle/MapMgr.h"
#include "battle/PointInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"

bool CampaignChoice::Attackable(const PointInfo& point) const {
    if (!FightInfo::CanWin(point)) return false;
    // After a defeat at attack 1000, the same level needs 1250.
    return point.level != lostLevel_ ||
           WorldMgr::Instance().GetPlayerDamage() >= lostAttack_ * kRetryGrowth;
}

bool CampaignChoice::WorthAttacking() const {
    const PointInfo* next = MapMgr::Instance().GetNextBattleInfo();
    if (!next) return false;
    // The price first: weighing the battle is the dearer question.
    bool payable =
        next->CheckUnlock() ||
        CurrencyMgr::Instance().Diamond() + MapMgr::Instance().GetTotalDiamond() >= next->GetCost();
    return payable && Attackable(*next);
}

// One defeat is remembered, so losing another level lifts the bar from the earlier one.
void CampaignChoice::Lost(int level, double attack) {
    lostLevel_ = level;
    lostAttack_ = attack;
}
