#pragma once
#include "battle/FightInfo.h"
#include "battle/FightStage.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// Owns the one battle: its model (FightInfo) and its stage (units and projectiles), steps both
// while the state is Battle and routes the battle messages to them.
class FightMgr : public Singleton<FightMgr> {
  public:
    FightInfo info;
    FightStage stage{info};

    void Init();
    void Clear();
    // The frame step, in state Battle only.
    void Update();
    void Update(float dt);

    // A battle is on and its result not decided yet.
    bool IsFightRunning() const;
    bool CheckDead(int index) const { return info.CheckDead(index); }
    bool CheckPlayerDead() const { return info.CheckPlayerDead(); }
    bool CheckBossDead() const { return info.CheckBossDead(); }
    int CheckEnemyCount() const { return info.CheckEnemyCount(); }
    FightData* GetBattlePlaneTarget() { return info.GetBattlePlaneTarget(); }
    PlayerData& GetPlayerData() { return info.GetPlayerData(); }
    double GetSubmarineAtk() const { return info.GetSubmarineAtk(); }
    bool CheckCanUseSkill() const { return IsFightRunning() && info.CheckCanUseSkill(); }
    bool CheckFinish() const { return info.CheckFinish(); }

  private:
    void Listen(bool listen);
    // A battle begins: the battle guide is over, however the battle was started.
    void EndBattleGuide();
    void SetBattle(const Args& args);
    void EnemyMoveIn(const Args& args);
    void StartFight(const Args& args);
    void AddBattlePlaneCount(const Args& args);
    void CheckGameFinish(const Args& args);
    void ClearFight(const Args& args);
    void UseSkill(const Args& args);

    bool registered_ = false;
};
