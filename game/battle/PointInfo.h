#pragma once
#include <string>

#include "battle/ModelEvent.h"
#include "battle/ModelType.h"
#include "refdata/RefMap.h"

// One level of a world's campaign: its strength, cost and timed income once won.
class PointInfo {
  public:
    static constexpr double PLANE_DATA_PIECE = 2;
    static constexpr double BOAT_DATA_PIECE = 3;
    static constexpr double BOSS_DATA_PIECE = 5;
    static constexpr float BASE_GAIN_DURATION = 180;
    static constexpr int ROUND_LENGTH = 25;
    // Money paid per pay period: this many seconds of the world's income when the level is won.
    static constexpr double COLLECT_SECONDS = 20;

    // A level already won (level <= curLevel) is loaded as won.
    PointInfo(int worldIndex, int roundNum, const RefMap& refMap, int curLevel);

    const int worldIndex;
    const RefMap refMap;
    const int level;
    const int roundNum;
    const float gainDuration;
    const int colorRank;
    const double balanceMul = 0.8;
    // The level's strength figure, also shown as its reward.
    double gain = 0;

    // raised every frame while the level pays: seconds left, fraction done.
    ModelEvent<float, float> refreshTimeAction;
    // raised after each payment.
    ModelEvent<> checkShowAction;

    int GetRank() const;
    double GetCost() const;
    bool CheckUnlock() const;
    bool IsNextUnlock() const;
    double GetTotalHP() const;
    double GetPercent(ModelType type) const;
    double GetSingleHP(ModelType type) const;
    double GetSingleAtk(ModelType type) const;
    int EnemyCount() const { return refMap.PlaneCount + refMap.BoatCount + refMap.AircraftCount; }
    bool HasBoss() const { return refMap.AircraftCount > 0; }

    // The level is won: its income is fixed from the world's income now and AddLevel is posted.
    // A level already won is left as it is.
    void ClearLevel();
    // The player attacks the level: the first attack is reported.
    void CheckFirst();
    // A battle on this level was lost.
    void BattleFailEvent() const;
    void Reset();
    // Counts the pay period on. The save hears the timer at each whole second and each payment;
    // SaveGame writes it exactly.
    void Update(float dt);
    void SaveGame();

    float GainTimer() const { return gainTimer_; }
    void SetGainTimer(float value);
    bool IsClear() const { return isClear_; }
    void SetIsClear(bool value);
    double CollectGain() const { return collectGain_; }
    void SetCollectGain(double value);
    bool IsFirstPlay() const { return isFirstPlay_; }
    void SetIsFirstPlay(bool value);

  private:
    std::string Key(const char* tag) const;

    float gainTimer_ = 0;
    float savedGainTimer_ = 0;  // what the save holds
    bool isClear_ = false;
    double collectGain_ = 0;
    bool isFirstPlay_ = true;
};
