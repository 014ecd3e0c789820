#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/WorldInfo.h"
#include "refdata/UpgradeLineTypes.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

class LineInfo;

// The world registry: builds the worlds from the world table in cycles, keeps the current and
// the highest unlocked world, computes the current world's income per second, steps the current
// world each frame and turns bus messages into operations on it.
class WorldMgr : public Singleton<WorldMgr> {
  public:
    static constexpr int MAX_WORLD_ID = 45;
    static constexpr const char* CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";
    static constexpr const char* MAX_UNLOCK_WORLD_ID = "MAX_UNLOCK_WORLD_ID";

    void Init();
    void Clear();
    // The frame step: the current world only.
    void Update();
    void Update(float dt);

    // nullptr only when the world table is empty.
    WorldInfo* GetCurInfo() const { return curInfo_; }
    // nullptr for a world that is not built.
    WorldInfo* GetWorldInfoFromID(int index) const;
    const std::map<int, std::unique_ptr<WorldInfo>>& WorldDic() const { return worldDic; }
    int CurWorldID() const { return m_curWorldID; }
    int MaxUnlockWorldID() const { return m_maxUnlockWorldID; }
    double SecondIncome() const { return secondIncome_; }
    int GetUnlockMaxWorld() const;

    // Forwards to the current world.
    double GetGain(int index) const;
    double GetFloorGain(int index) const { return GetGain(index); }
    int GetUnlockLandCount() const;
    bool CheckCanUnlock() const;
    LandStripInfo* GetCanChangePlane() const;
    bool GetCanEnterBoat() const;
    int GetEmptyFly() const;
    bool CheckCanFly() const;
    double GetRunwayTime(int index) const;
    int GetModelIndex() const;
    // By using type: Runway lines are the flyways; Worker gives 0, -1, 0, 0, false, nullptr.
    double GetUpgradeCost(UsingType usingType, int index) const;
    int GetPrestigeLevel(UsingType type, int index) const;
    int GetShowStep(UsingType type, int index) const;
    float GetStepProgress(UsingType type, int index) const;
    bool CheckUnlock(UsingType type, int index) const;
    LineInfo* GetLineInfo(UsingType type, int index) const;

    // Battle strength of the current world.
    double GetPlayerDamage() const;
    double GetPlayerHP() const;
    std::vector<std::vector<int>> GetPlayerNumList() const;
    std::vector<std::vector<int>> GetEnemyPlaneList(int rank) const;
    double GetPlaneAtk(int index) const;
    double GetGainByRank(int worldIndex, int rank) const;

    // The world reset: every world back to its start and the first cycle rebuilt.
    void ResetAllInfo();
    void RefreshSecondIncome();
    // Takes a worker out of every depot queue (it is going away).
    void RemoveWorker(WorkerModel* worker);

  private:
    void InitDic();
    // Builds the worlds of cycle `cycle` that do not exist yet.
    int BuildCycle(int cycle);
    void SetCurWorld(int index);
    void SetMaxUnlockWorld(int index);
    int CycleLength() const;
    void InitMsg();
    void ClearMsg();

    void UnlockLandStrip(const Args& args);
    void UnlockFlyway(const Args& args);
    void UnlockShip(const Args& args);
    void UpgradeLine(const Args& args);
    void RefreshIncome(const Args& args);
    void RefreshProfit(const Args& args);
    void AddWait(const Args& args);
    void WorkerGet(const Args& args);
    void DecreaseCount(const Args& args);
    void StopWorld(const Args& args);
    void SetCanEnterBoat(const Args& args);
    void EnterBoatFinish(const Args& args);
    void UseAD(const Args& args);
    void WorldUnlock(const Args& args);
    void ChangeWorld(const Args& args);

    int m_curWorldID = 1;
    int m_maxUnlockWorldID = 1;
    std::map<int, std::unique_ptr<WorldInfo>> worldDic;
    WorldInfo* curInfo_ = nullptr;
    double secondIncome_ = 0;
};
