#pragma once
#include "economy/ItemType.h"
#include "economy/WorkerState.h"
#include "engine/core/Math.h"

// What a depot needs of a worker: its state, what it fetches and how many items it still takes.
// A worker agent derives from it and adds its walking in OnEnterState. Entering WaitGet queues
// the worker at its depot (AddWait); entering Get asks the depot for its load (WorkerGet). The
// pointer posted with AddWait is this model: read it back as WorkerModel*, never as a derived
// type (a derived type's other base would shift the address).
class WorkerModel {
  public:
    static constexpr float OIL_HEIGHT = 3.0f;
    static constexpr float MISSILE_HEIGHT = 1.25f;

    WorkerModel() = default;
    WorkerModel(const WorkerModel&) = delete;
    WorkerModel& operator=(const WorkerModel&) = delete;
    // A worker that goes away leaves every queue it stands in.
    virtual ~WorkerModel();

    WorkerState state() const { return state_; }
    // Enters `next`; nothing happens when the worker is already in it.
    void SwitchState(WorkerState next);

    // One item received at the depot.
    void AddCount();
    // Local position in the carry root of the carried item with stack index `index`.
    engine::Vec3 GetFlyPos(int index) const;
    bool CheckMax() const { return curCount >= maxCount; }
    // Back to a fresh worker (state None, nothing carried), out of every depot queue.
    void ResetModel();

    ItemType itemType = ItemType::None;
    // Items still to take at the depot on this trip.
    int getCount = 0;
    // Items carried now, and how many one worker can carry.
    int curCount = 0;
    int maxCount = 0;

  protected:
    // Runs after `state` has been set; the base posts the depot messages.
    virtual void OnEnterState(WorkerState entered);

  private:
    void LeaveDepots();

    WorkerState state_ = WorkerState::None;
};
