/*
 * Steps a simulated player through the campaign at decision ticks, with no scene. A tick collects
 * the pots when a visit is due or a level is worth fighting, then fights level after level until
 * one is lost or the choice says stop. Each battle runs to its end inside the call, on the shared
 * manager singletons, so the battle state is put back before returning.
 */
#include "sim/SimCampaign.h"

#include <cmath>

#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/MapMgr.h"
#include "battle/PointInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace sim {

namespace {

// kMaxFightFrames counts 60 of these steps to a second, so the two must change together.
constexpr float kFightFrame = 1.0f / 60.0f;
// The fight's own time limit ends every battle well within this (the enemies' approach counted).
constexpr int kMaxFightFrames = static_cast<int>((FightInfo::FIGHT_TIME_LIMIT + 60) * 60);
// Decision ticks fall on whole seconds, a float's rounding away.
constexpr double kSlack = 1e-6;

bool PotsHold() {
    const MapMgr& map = MapMgr::Instance();
    return map.GetTotalMoney() > 0 || map.GetTotalDiamond() >= 1;
}

}  // namespace

void SimCampaign::Play(double now) {
    const bool due = VisitDue(now);
    // Moves to the next whole multiple of the interval after now, so missed visits are not made
    // up: with an interval of 100, a tick at 250 gives (2 + 1) * 100 = 300.
    if (due) nextVisit_ = (std::floor((now + kSlack) / kVisitSeconds) + 1) * kVisitSeconds;
    const bool attack = choice_.WorthAttacking();
    if (!attack && !(due && PotsHold())) return;
    if (PotsHold()) Send::SendMsg(SendType::CollectTotalGain);
    while (choice_.WorthAttacking() && Fight()) {
    }
}

bool SimCampaign::VisitDue(double now) const {
    return now + kSlack >= nextVisit_;
}

bool SimCampaign::WantsToPlay(double now) const {
    // Only won levels fill pots: a visit to a map with none finds nothing.
    bool visit = VisitDue(now) && MapMgr::Instance().GetCurLevel() > 0;
    return visit || choice_.WorthAttacking();
}

bool SimCampaign::Fight() {
    PointInfo* level = MapMgr::Instance().GetNextBattleInfo();
    if (!level) return false;
    if (!GuideMgr::Instance().IsBattleGuide())
        CurrencyMgr::Instance().MinusDiamond(level->GetCost(), DiamondSource::Campaign);
    level->CheckFirst();
    BattleMgr& battle = BattleMgr::Instance();
    const BattleState back = battle.state;
    battle.SwitchState(BattleState::Battle);
    Send::SendMsg(SendType::EnemyMoveIn);
    FightMgr& fight = FightMgr::Instance();
    for (int frame = 0; frame < kMaxFightFrames && !fight.info.isFinish; ++frame)
        fight.Update(kFightFrame);
    // A fight that runs out of frames unfinished counts as lost.
    const bool won = fight.info.isFinish && fight.info.isWin;
    Send::SendMsg(SendType::ClearFight);
    if (won) {
        level->ClearLevel();
    } else {
        level->BattleFailEvent();
        choice_.Lost(level->level, WorldMgr::Instance().GetPlayerDamage());
    }
    battle.SwitchState(back);
    return won;
}

}  // namespace sim
