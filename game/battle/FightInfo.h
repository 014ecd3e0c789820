#pragma once
#include <memory>
#include <random>
#include <vector>

#include "battle/FightData.h"

class PointInfo;

// One battle between the player's carrier and the enemies of one level. The same object serves
// every battle: SetData refills it, and its data stays in place after the battle.
class FightInfo {
  public:
    // A battle that neither side has ended after this many seconds of fighting is lost.
    static constexpr float FIGHT_TIME_LIMIT = 180;
    static constexpr int OTHER_PERCENT = 10;

    FightInfo() : playerData(*this), bossData(*this) {}
    FightInfo(const FightInfo&) = delete;
    FightInfo& operator=(const FightInfo&) = delete;

    std::vector<std::unique_ptr<FightData>> enemyDataList;
    PlayerData playerData;
    BossData bossData;
    PointInfo* pointInfo = nullptr;
    bool canWin = false;
    int otherPercent = OTHER_PERCENT;
    // The result is decided (the first one counts); later damage is ignored.
    bool isFinish = false;
    bool isWin = false;
    // Seconds since StartFight.
    float fightTimer = 0;
    bool started = false;

    // The carrier's attack matches the level's strength: the enemies attack slower.
    static bool CanWin(const PointInfo& point);
    // Builds the battle from the current world's next level; false when there is none.
    bool SetData();
    void StartFight();
    void Update(float dt);
    // Ends the battle as won when no enemy is left alive or dying.
    void CheckGameFinish();
    // The player's carrier has finished dying: the battle is lost.
    void PlayerDeadFinish();
    void AddBattlePlaneCount(bool isPlayer);

    double GetEnemyTotalHP() const;
    bool HasBoss() const;
    bool CheckClear() const;
    bool CheckFinish() const;
    bool CheckCanUseSkill() const;
    bool CheckDead(int index) const;
    bool CheckPlayerDead() const { return playerData.isDead; }
    bool CheckBossDead() const { return HasBoss() && bossData.isDead; }
    int CheckEnemyCount() const;
    // The target of the player's next plane or torpedo; nullptr when none is left.
    FightData* GetBattlePlaneTarget();
    PlayerData& GetPlayerData() { return playerData; }
    double GetSubmarineAtk() const;
    // The bomb: every enemy still alive takes its whole HP.
    void BombDamage();

    // The battle's own draws: a seed taken from the game's random at SetData, so that the
    // same seed gives the same battle whatever else draws meanwhile.
    int RandomRange(int minInclusive, int maxInclusive);
    float RandomRange(float minInclusive, float maxInclusive);

  private:
    void ShowResult(bool win);

    std::mt19937 random_;
};
