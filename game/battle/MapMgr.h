#pragma once
#include <map>
#include <memory>

#include "battle/MapInfo.h"
#include "battle/ModelEvent.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// The campaigns of all worlds, one map per world; only the current world's campaign runs.
class MapMgr : public Singleton<MapMgr> {
  public:
    std::map<int, std::unique_ptr<MapInfo>> infoDic;
    // Raised by ResetAll before the maps are destroyed: the views bound to them let go.
    ModelEvent<> resetAction;

    void Init();
    void Clear();
    // Builds a map for every world of the world registry that has none.
    void InitDic();
    // The frame step: the current world's campaign.
    void Update();
    void Update(float dt);

    // nullptr only when the current world has no map.
    MapInfo* GetCurInfo() const;
    MapInfo* GetInfo(int worldIndex) const;
    int GetCurLevel() const;
    double GetTotalMoney() const;
    double GetTotalDiamond() const;
    PointInfo* GetNextBattleInfo() const;
    // The world reset: every campaign back to its start, then the registry emptied.
    void ResetAll();

  private:
    void AddTotalGain(const Args& args);
    void CollectTotalGain(const Args& args);
    void AddLevel(const Args& args);
    void IncreaseWorld(const Args& args);
    void ResetFinishInit(const Args& args);
    void SaveGame(const Args& args);
};
