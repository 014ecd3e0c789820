#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ModelEvent.h"
#include "battle/PointInfo.h"

// One world's campaign progress: the levels won, the list of existing levels (a round of 25 is
// appended while fewer than five unplayed levels are left) and the two pots of won levels.
class LevelInfo {
  public:
    static constexpr float DIAMOND_DURATION = 120;
    // Rounds exist up to (CurLevel + ROUND_AHEAD) / 25.
    static constexpr int ROUND_AHEAD = 5;
    // A stored level count above this is a damaged save; it is clamped on load.
    static constexpr int MAX_CUR_LEVEL = 5000;

    explicit LevelInfo(int worldIndex);
    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    const int worldIndex;
    const float diamondDuration = DIAMOND_DURATION;
    float diamondTimer = 0;
    std::vector<std::unique_ptr<PointInfo>> InfoList;
    // raised after a round was appended.
    ModelEvent<> createNewPointAction;

    // The level to fight next (CurLevel + 1); nullptr only when the map table is broken.
    PointInfo* GetNextBattleInfo() const;
    void AddLevel();
    void AddTotalGain(double amount);
    void CollectTotalGain();
    void Reset();
    void Update(float dt);
    // Writes what the levels keep in memory between their own saves.
    void SaveGame();

    int CurLevel() const { return curLevel_; }
    void SetCurLevel(int value);
    double TotalMoney() const { return totalMoney_; }
    void SetTotalMoney(double value);
    double TotalDiamond() const { return totalDiamond_; }
    void SetTotalDiamond(double value);

  private:
    std::string Key(const char* tag) const;
    void AppendRound(int round);

    int curLevel_ = 0;
    double totalMoney_ = 0;
    double totalDiamond_ = 0;
};
