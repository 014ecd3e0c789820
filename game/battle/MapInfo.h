/*
 * Ties one world index to its LevelInfo and passes calls straight through, so MapMgr can hold one
 * object per world. Building it already loads the world's saved progress, and pointers to
 * levelInfo hold only as long as this object lives.
 */
#pragma once
#include "battle/LevelInfo.h"

// One world's campaign map: a thin front of its level progress.
class MapInfo {
  public:
    explicit MapInfo(int world) : worldIndex(world), levelInfo(world) {}

    const int worldIndex;
    LevelInfo levelInfo;

    void Reset() { levelInfo.Reset(); }
    void Update(float dt) { levelInfo.Update(dt); }
    void SaveGame() { levelInfo.SaveGame(); }
    double GetTotalMoney() const { return levelInfo.TotalMoney(); }
    double GetTotalDiamond() const { return levelInfo.TotalDiamond(); }
    int GetCurLevel() const { return levelInfo.CurLevel(); }
    void AddTotalGain(double amount) { levelInfo.AddTotalGain(amount); }
    void CollectTotalGain() { levelInfo.CollectTotalGain(); }
    PointInfo* GetNextBattleInfo() const { return levelInfo.GetNextBattleInfo(); }
    void AddLevel() { levelInfo.AddLevel(); }
};
