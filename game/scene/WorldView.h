#pragma once
#include <memory>

#include "economy/GuideSteps.h"
#include "economy/ItemType.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine
class BoatProxy;
class FlyView;
class FrigateView;
class FuelView;
class LandStripView;
class LandView;
class MissileView;
class RunwayView;
class WorldInfo;

// The deck of the current world: its scene object bound to its model, the five station views
// (landing area, take-off area, oil and missile depots, escort group) and the holders of the
// crew, the departing planes and the visiting boat. The station views exist for the whole run
// and are bound to each world in turn.
class WorldView {
  public:
    // Guide steps the deck answers.
    static constexpr int GUIDE_FLYWAY_STEP_1 = GuideStep::LookAtFlyway,
                         GUIDE_FLYWAY_STEP_2 = GuideStep::BuyFlyway;
    static constexpr int GUIDE_WORKER_STEP_1 = GuideStep::LookAtWorkers,
                         GUIDE_WORKER_STEP_2 = GuideStep::OpenWorkers;
    static constexpr int GUIDE_STRIP_STEP = GuideStep::BuyStrip;
    static constexpr int GUIDE_FOLLOW_STEP = GuideStep::FollowPlane;
    static constexpr int GUIDE_SIGNS_STEP = GuideStep::Done;
    static constexpr float BOAT_END_Z = -60.0f;
    static constexpr float BOAT_SECONDS = 3.0f;

    WorldView();
    ~WorldView();
    WorldView(const WorldView&) = delete;
    WorldView& operator=(const WorldView&) = delete;

    void SetData(engine::Node* itemGO, WorldInfo* info);
    // Unbinds every view and gives every object of the deck back to the pool.
    void Clear();
    void StopWorld(bool isStop);
    // Every strip, flyway and ship view recolours by what gold buys now.
    void RefreshUI();
    void RefreshTip();
    void EnableTip(bool enable);
    void SetGuide();
    void RefreshSpeed();
    void RefreshWaitPlane(int index);
    void EnterBoat();
    void EnterBoatFinish();
    void CEOUpgrade();

    engine::Node* GetWorkerRoot() const { return workerRoot; }
    engine::Node* GetWaitPoint(int index) const;
    engine::Node* GetNavPoint(ItemType type, int index) const;
    FlyView* GetEmptyFly(int index) const;
    engine::Node* GetOutPoint(int index) const;
    engine::Node* GetMidPoint() const;
    engine::Node* GetFlyPlaneRoot() const { return flyPlaneRoot; }
    LandStripView* GetLandByIndex(int index) const;
    engine::Node* GetGuidePoint() const;
    engine::Node* GetRunwayPoint() const;
    engine::Node* ItemGO() const { return itemGO; }
    WorldInfo* Info() const { return info; }
    BoatProxy* Boat() const;
    LandView& Land() { return *landView; }
    RunwayView& Runway() { return *runwayView; }
    FuelView& Fuel() { return *fuelView; }
    MissileView& Missile() { return *missileView; }
    FrigateView& Frigate() { return *frigateView; }

  private:
    void ArriveBoat();

    engine::Node* itemGO = nullptr;
    WorldInfo* info = nullptr;
    engine::Node* workerRoot = nullptr;
    engine::Node* flyPlaneRoot = nullptr;
    engine::Node* workerUpgradeArea = nullptr;
    engine::Node* waitRoot = nullptr;
    engine::Node* tipGO = nullptr;
    engine::Animator* tipAnim = nullptr;
    engine::Node* boatRoot = nullptr;
    std::unique_ptr<LandView> landView;
    std::unique_ptr<RunwayView> runwayView;
    std::unique_ptr<FuelView> fuelView;
    std::unique_ptr<MissileView> missileView;
    std::unique_ptr<FrigateView> frigateView;
};
