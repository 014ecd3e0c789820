#pragma once
#include <functional>
#include <vector>

#include "economy/ItemType.h"
#include "engine/core/Math.h"

class WorkerModel;

// A supply depot: produces items into a stock of at most eight and hands them, one every 0.1 s,
// to the workers queued at it, strictly one worker at a time in arrival order. A worker is
// served until it has all it came for or the stock runs out; then it waits at the head of the
// queue for the next item. The depot owns the whole serving run; its view only shows it
// (produceAction: one more stock object; takeOnce: the last stock object flies to the served
// worker, to stack index offsetCount). Nothing of a depot is saved.
class DepotInfo {
  public:
    static constexpr int MAX_COUNT = 8;
    static constexpr float PRODUCE_SECONDS = 2.0f, TAKE_SECONDS = 0.1f;

    DepotInfo(int world, ItemType kind, float columnStep, float rowStep);
    DepotInfo(const DepotInfo&) = delete;
    DepotInfo& operator=(const DepotInfo&) = delete;

    void Update(float dt);
    // Queues a worker that arrived; a worker already queued stays where it is.
    void AddWait(WorkerModel* worker);
    // Takes a served worker out of the queue and serves the next.
    void RemoveWait(WorkerModel* worker);
    // Starts serving the first queued worker when there is stock and no run.
    void CheckGet();
    // The served worker asks for `count` items (it entered Get); ignored while a run is going on.
    void WorkerGet(int count);
    // One take of the running serving run.
    void TakeOnce();
    // Local stock position of the item with stock index `index`.
    engine::Vec3 GetPos(int index) const;
    // Production speed from the current world's unlocked landing strips.
    void RefreshData();
    // The world pauses or resumes: the queue and the run end, the stock stays.
    void StopWorld();
    // The world is left (and the world reset): queue, run, stock and production all start over.
    void Clear();
    void ResetAll() { Clear(); }
    // A worker that goes away leaves the queue; its run, if it was served, ends.
    void Forget(WorkerModel* worker);

    // Adds one item and lets the view show it.
    void Produce();
    void DecreaseCount();
    void SetGetting(bool enable);

    int curCount() const { return curCount_; }
    void SetCurCount(int count) { curCount_ = count; }
    bool isGetting() const { return isGetting_; }
    const std::vector<WorkerModel*>& WaitList() const { return waitList; }
    ItemType GetItemType() const { return itemType; }

    const int worldIndex;
    float produceTimer = 0;
    float produceDuration = PRODUCE_SECONDS;
    std::function<void()> produceAction;
    float createMul = 1.0f;
    float takeTimer = 0;
    float takeDuration = TAKE_SECONDS;
    std::function<void()> takeOnce;
    // The running serving run: items asked for, and items handed over so far.
    int totalCount = 0;
    int offsetCount = 0;

  private:
    void EndRun();

    const ItemType itemType;
    const float xDis;
    const float zDis;
    int curCount_ = 0;
    std::vector<WorkerModel*> waitList;
    bool isGetting_ = false;
};
