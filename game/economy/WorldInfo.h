#pragma once
#include "economy/EconomyMath.h"
#include "economy/FrigateInfo.h"
#include "economy/FuelInfo.h"
#include "economy/ItemType.h"
#include "economy/LandInfo.h"
#include "economy/MissileInfo.h"
#include "economy/RunwayInfo.h"
#include "economy/UnlockState.h"
#include "refdata/RefWorld.h"

class WorkerModel;

// One world (carrier): its landing area, take-off area, oil and missile depots and escort group,
// its unlock state and the timer of its plane-change offer.
class WorldInfo {
  public:
    static constexpr float ENTER_DURATION = 180.0f;
    static constexpr double WORLD_MUL = economy::WORLD_MUL;
    // Plane models from this number on are special models.
    static constexpr int NORMAL_INDEX = 15;
    static constexpr const char* IS_UNLOCK = "IS_UNLOCK";
    static constexpr const char* CAN_ENTER_BOAT = "CAN_ENTER_BOAT";

    // World `row.Index + cycleLength * round`, built from the table row of its place in the
    // cycle.
    WorldInfo(const RefWorld& row, int round, int cycleLength);
    WorldInfo(const WorldInfo&) = delete;
    WorldInfo& operator=(const WorldInfo&) = delete;

    double GetUnlockCost() const;
    // Pays (the caller has checked the balance), unlocks and posts WorldUnlock.
    void Unlock();
    // Skipped while the world is stopped.
    void Update(float dt);
    // The world is left: offer timer and every area's transient state.
    void Clear();
    void ResetAll();
    // Depot production speeds.
    void RefreshData();
    void StopWorld(bool stop);
    void SetCanEnterBoat();
    void EnterBoatFinish() { isEnter = false; }
    void AddWait(ItemType type, WorkerModel* worker);
    void WorkerGet(ItemType type, int count);
    // The depot of that item; nullptr for None.
    DepotInfo* GetDepot(ItemType type);

    UnlockState State() const { return m_state; }
    void SetState(UnlockState state);
    bool IsUnlocked() const { return m_state == UnlockState::Unlock; }
    bool CanEnterBoat() const { return m_canEnterBoat; }
    void SetCanEnterBoatFlag(bool enable);
    // The model index (1 to 3) the scene picks carrier and plane models by.
    int GetModelIndex() const { return refWorld.Index; }

    const RefWorld refWorld;
    const int roundCount;
    const int worldIndex;
    float enterTimer = 0;
    // A plane-change offer is showing.
    bool isEnter = false;
    bool isStop = false;

  private:
    void UpdateEnterBoat(float dt);
    std::string Key(const char* field) const;

    UnlockState m_state;
    bool m_canEnterBoat;

  public:
    LandInfo landInfo;
    RunwayInfo runwayInfo;
    FuelInfo fuelInfo;
    MissileInfo missileInfo;
    FrigateInfo frigateInfo;
};
