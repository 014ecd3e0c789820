#pragma once
#include <string>

#include "battle/ModelEvent.h"
#include "economy/UnlockState.h"
#include "refdata/RefSkill.h"

// One battle skill of one world: locked until its campaign reaches the unlock level, then ready
// or recharging over its cooldown.
class SkillInfo {
  public:
    SkillInfo(int worldIndex, const RefSkill& row);
    SkillInfo(const SkillInfo&) = delete;
    SkillInfo& operator=(const SkillInfo&) = delete;

    const int worldIndex;
    const RefSkill refSkill;
    const float cdDuration;
    float cdTimer = 0;
    // raised when the skill becomes ready by its cooldown or a recharge.
    ModelEvent<> readyAction;
    // raised every frame of a running cooldown during a battle of its world: seconds left,
    // fraction done.
    ModelEvent<float, float> refreshCDAction;
    ModelEvent<> useAction;
    // raised EnableCD seconds after a use.
    ModelEvent<> enableAction;
    bool canCountEnable = false;
    float enableTimer = 0;
    const float enableDuration;

    UnlockState State() const { return state_; }
    void SetState(UnlockState value);
    bool CanUse() const { return canUse_; }
    void SetCanUse(bool value);

    // Spends the skill: the cooldown starts and UseSkill is posted.
    void Use();
    // Unlocks the skill, ready, once its world's campaign stands one level before the unlock
    // level or further. An unlocked skill is left as it is.
    void CheckUnlock();
    // Time away shortens the cooldown; no ready event.
    void MinusCD(float seconds);
    // Ready again without being spent.
    void ResetCD();
    void Reset();
    void SaveGame();
    void Update(float dt);

  private:
    std::string Key(const char* tag) const;
    void SaveCD();

    UnlockState state_ = UnlockState::Lock;
    bool canUse_ = false;
};
