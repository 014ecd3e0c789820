#pragma once
#include "economy/WorkerModel.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "scene/PooledObject.h"

namespace engine {
class Animator;
class NavAgent;
class Node;
}  // namespace engine
class PlaneProxy;

// A deck worker: picks the next plane that still needs items, promises it a load, walks to the
// oil or missile depot, takes its load item by item (the depot's serving run), walks to the
// plane's flyway, hands the items over one every 0.1 s, then serves the next plane or walks back
// to its own waiting spot. Its index (its place in the crew) picks its spots.
class WorkerProxy : public engine::Component, public WorkerModel, public PooledObject {
  public:
    static constexpr float DEFAULT_SPEED = 5.0f;
    static constexpr float SUBMIT_INTERVAL = 0.1f;
    static constexpr float STOP_DISTANCE = 0.5f;
    // The speed advertisement's factor on the walk.
    static constexpr float BOOST_SPEED_MUL = 2.0f;
    static constexpr float TURN_SECONDS = 0.1f;
    static constexpr float APPEAR_SECONDS = 0.25f;

    float stopDis = STOP_DISTANCE;
    engine::NavAgent* nav = nullptr;
    engine::Animator* anim = nullptr;
    engine::Node* navTarget = nullptr;
    PlaneProxy* targetPlane = nullptr;
    engine::Node* itemRoot = nullptr;
    // Seconds to the next hand-over while the Submit state runs; below 0 otherwise.
    float delaySubmit = -1;
    engine::Node* trail = nullptr;
    // The worker's place in the crew.
    int index = 0;

    void CheckTarget();
    // Starts a freshly made worker.
    void StartMove();
    // A new worker grows in on its spot.
    void Appear();
    void ArriveNav();
    engine::Node* GetItemRoot() const { return itemRoot; }
    // Capacity, walking speed and speed trail from the upgrade lines and the speed boost.
    void RefreshData();
    void Recycle() override;

  protected:
    void OnCreate() override;
    void Update() override;
    void OnEnterState(WorkerState entered) override;

  private:
    void ChooseTrip();
    void Walk();
    void SetWalking(bool walking);
    void HandOverOne();

    engine::Vec3 baseScale_{1.0f};
};
