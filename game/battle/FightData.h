#pragma once
#include <vector>

#include "battle/ModelEvent.h"
#include "battle/ModelType.h"

class FightInfo;

// One unit of a battle: its HP, attack and attack timer.
class FightData {
  public:
    explicit FightData(FightInfo& fight) : fight_(fight) {}
    virtual ~FightData() = default;
    FightData(const FightData&) = delete;
    FightData& operator=(const FightData&) = delete;

    bool canBattle = false;
    float atkTimer = 0;
    float atkDuration = 3;
    int enemyIndex = 0;
    double maxHP = 0;
    double curHP = 0;
    double atk = 0;
    bool isDead = false;
    ModelType modelType = ModelType::Plane;
    int colorRank = 0;
    bool deadAniming = false;
    ModelEvent<> deadAction, atkAction, refreshHPAction, startAction;
    double offsetHP = 0;
    float failEnemyMul = 1;

    virtual void SetData(double HP, double attack, ModelType type, int index, int rank);
    virtual void Update(float dt);
    // Ignored on a dead unit and once the battle's result is decided.
    void Damage(double d);
    void StartFight();
    // HP is left that planes on their way do not cover yet.
    bool CheckCanAtk() const { return curHP - offsetHP > 0; }
    void AddOffsetDamage(double d) { offsetHP += d; }
    bool IsAlive() const { return !isDead; }
    // Alive, or dead with its death animation still playing.
    bool IsPresent() const { return !isDead || deadAniming; }

  protected:
    FightInfo& fight_;
};

// Planes taken off one landing strip after another, as the player's carrier or the boss sends
// them out.
struct PlaneQueue {
    std::vector<std::vector<int>> planeNumList;
    int planeIndex = 0;
    int planeCount = 0;
    int planeLineIndex = 0;

    void Fill(std::vector<std::vector<int>> lists);
    // Takes the next plane's model index; `lineEnded` tells that a strip's planes are all out.
    int Take(bool& lineEnded);
};

// The player's carrier: it launches one strip's planes 0.2 s apart, then pauses a second.
class PlayerData : public FightData {
  public:
    static constexpr float LAUNCH_PAUSE = 1;
    using FightData::FightData;

    PlaneQueue planes;
    bool isCD = false;
    float cdDuration = LAUNCH_PAUSE;
    float cdTimer = 0;
    int maxPlaneCount = 0;

    void SetData(double HP, double attack, ModelType type, int index, int rank) override;
    void Update(float dt) override;
    int GetCurNum();
    void AddBattlePlaneCount() { ++planes.planeCount; }
    double GetCannonAtk() const { return maxPlaneCount > 0 ? atk / maxPlaneCount : 0; }
};

// The boss ship: it launches a plane at every attack tick while it has planes on board.
class BossData : public FightData {
  public:
    using FightData::FightData;

    PlaneQueue planes;

    void SetData(double HP, double attack, ModelType type, int index, int rank) override;
    int GetCurNum();
    void AddBattlePlaneCount() { ++planes.planeCount; }
};
