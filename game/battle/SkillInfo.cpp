/*
 * Keeps one skill's lock state, cooldown and delayed enable signal, and tells its views about
 * changes through events. cdTimer counts up from 0 to cdDuration, but canUse_ alone decides
 * whether the skill is ready. Use starts both timers, Update advances them, and the state and
 * ready flag are saved as they change.
 */
#include "battle/SkillInfo.h"

#include <algorithm>

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

SkillInfo::SkillInfo(int world, const RefSkill& row)
    : worldIndex(world),
      refSkill(row),
      cdDuration(std::max(0.0f, row.CoolDown * 60.0f)),
      enableDuration(row.EnableCD) {
    state_ = LocalSave::GetEnum(Key("UNLOCK_STATE"), UnlockState::Lock);
    canUse_ = LocalSave::GetBool(Key("CAN_USE"), false);
    cdTimer = LocalSave::GetFloat(Key("CD_TIMER"), cdDuration);
    // Catches NaN as well as negative saved values; the next line caps the timer at the full
    // cooldown.
    if (!(cdTimer >= 0)) cdTimer = 0;
    cdTimer = std::min(cdTimer, cdDuration);
    // Skills of other worlds are not tested on loading; they wait for a later CheckUnlock.
    if (worldIndex == WorldMgr::Instance().CurWorldID()) CheckUnlock();
}

std::string SkillInfo::Key(const char* tag) const {
    return "Skill_" + std::to_string(worldIndex) + "_" + std::to_string(refSkill.Index) + "_" + tag;
}

void SkillInfo::SetState(UnlockState value) {
    state_ = value;
    LocalSave::SetEnum(Key("UNLOCK_STATE"), value);
}

void SkillInfo::SetCanUse(bool value) {
    canUse_ = value;
    LocalSave::SetBool(Key("CAN_USE"), value);
}

void SkillInfo::SaveCD() {
    LocalSave::SetFloat(Key("CD_TIMER"), cdTimer);
}

// Does not test canUse_ itself, so the caller has to make sure the skill may be spent.
void SkillInfo::Use() {
    cdTimer = 0;
    SetCanUse(false);
    // A game that ends before its next save resumes the cooldown from here, not ready.
    SaveCD();
    if (enableDuration > 0) {
        canCountEnable = true;
        enableTimer = 0;
    }
    useAction.Raise();
    Send::SendMsg(SendType::UseSkill, Args::Of(refSkill.SkillType));
}

void SkillInfo::CheckUnlock() {
    if (state_ != UnlockState::Lock) return;
    const MapInfo* map = MapMgr::Instance().GetInfo(worldIndex);
    const int curLevel = map ? map->GetCurLevel() : 0;
    // An UnlockLevel of 5 opens at current level 4. With no map the level counts as 0, which still
    // opens a skill whose UnlockLevel is 1.
    if (curLevel < refSkill.UnlockLevel - 1) return;
    SetState(UnlockState::Unlock);
    SetCanUse(true);
    cdTimer = 0;
}

// With a 90 second cooldown at 50, 60 seconds away give 110, which is cut to 90 and marks the
// skill ready.
void SkillInfo::MinusCD(float seconds) {
    cdTimer += seconds;
    if (cdTimer >= cdDuration) {
        SetCanUse(true);
        cdTimer = cdDuration;
    }
}

void SkillInfo::ResetCD() {
    SetCanUse(true);
    // The timer stands still while canUse_ is set, so 0 here does not mean recharging.
    cdTimer = 0;
    readyAction.Raise();
}

void SkillInfo::Reset() {
    SetState(UnlockState::Lock);
    SetCanUse(false);
    cdTimer = cdDuration;
}

void SkillInfo::SaveGame() {
    SaveCD();
}

void SkillInfo::Update(float dt) {
    if (state_ != UnlockState::Unlock) return;
    if (!canUse_) {
        cdTimer += dt;
        if (cdTimer >= cdDuration) {
            SetCanUse(true);
            cdTimer = cdDuration;
            readyAction.Raise();
        }
        // The cooldown runs on outside battles and only the display event is held back. Testing
        // cdDuration also keeps the fraction from dividing by zero.
        if (worldIndex == WorldMgr::Instance().CurWorldID() &&
            BattleMgr::Instance().state == BattleState::Battle && cdDuration > 0)
            refreshCDAction.Raise(cdDuration - cdTimer, cdTimer / cdDuration);
    }
    if (canCountEnable) {
        enableTimer += dt;
        if (enableTimer >= enableDuration) {
            enableTimer = 0;
            // Cleared before the event, so a handler that uses the skill again starts a fresh
            // count that is not wiped afterwards.
            canCountEnable = false;
            enableAction.Raise();
        }
    }
}
