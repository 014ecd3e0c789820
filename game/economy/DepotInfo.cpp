/*
 * Runs a depot's production and its serving queue from one Update. A new item or a queue change
 * calls CheckGet, which switches a waiting head worker to Get; WorkerGet then opens a run and
 * TakeOnce hands over one item per takeDuration. Only the head of waitList is served, and
 * isGetting_ keeps a second run from starting.
 */
#include "economy/DepotInfo.h"

#include <algorithm>

#include "economy/WorkerModel.h"
#include "economy/WorldMgr.h"

DepotInfo::DepotInfo(int world, ItemType kind, float columnStep, float rowStep)
    : worldIndex(world), itemType(kind), xDis(columnStep), zDis(rowStep) {}

void DepotInfo::Update(float dt) {
    if (isGetting_) {
        takeTimer += dt;
        if (takeTimer >= takeDuration) {
            takeTimer = 0;
            TakeOnce();
        }
    }
    // A full depot freezes produceTimer, but the takes above go on.
    if (curCount_ >= MAX_COUNT) return;
    produceTimer += dt * createMul;
    if (produceTimer >= produceDuration) {
        // The overshoot is dropped: at most one item per frame.
        produceTimer = 0;
        Produce();
        CheckGet();
    }
}

void DepotInfo::Produce() {
    ++curCount_;
    if (produceAction) produceAction();
}

void DepotInfo::DecreaseCount() {
    if (curCount_ > 0) --curCount_;
}

void DepotInfo::SetGetting(bool enable) {
    isGetting_ = enable;
    takeTimer = 0;
}

void DepotInfo::AddWait(WorkerModel* worker) {
    if (!worker) return;
    if (std::find(waitList.begin(), waitList.end(), worker) != waitList.end()) return;
    waitList.push_back(worker);
    CheckGet();
}

void DepotInfo::RemoveWait(WorkerModel* worker) {
    std::erase(waitList, worker);
    CheckGet();
}

void DepotInfo::CheckGet() {
    if (curCount_ > 0 && !isGetting_ && !waitList.empty() &&
        waitList.front()->state() == WorkerState::WaitGet)
        waitList.front()->SwitchState(WorkerState::Get);
}

void DepotInfo::WorkerGet(int count) {
    if (isGetting_ || waitList.empty()) return;
    totalCount = count;
    offsetCount = 0;
    SetGetting(true);
}

// Asked for 3 with 2 in stock, the second take empties the stock at offsetCount 2, so the worker
// goes back to WaitGet.
void DepotInfo::TakeOnce() {
    if (waitList.empty()) {
        EndRun();
        return;
    }
    WorkerModel* served = waitList.front();
    // A run that has nothing left to give ends without a take.
    if (curCount_ > 0 && offsetCount < totalCount) {
        --curCount_;
        served->AddCount();
        if (takeOnce) takeOnce();
        ++offsetCount;
        if (curCount_ > 0 && offsetCount < totalCount) return;
    }
    // Read before EndRun, which zeroes both counters.
    bool ranOut = offsetCount < totalCount;
    EndRun();
    if (ranOut) {
        // Still at the head of the queue: served again once the next item is made.
        served->SwitchState(WorkerState::WaitGet);
    } else {
        served->SwitchState(WorkerState::MoveToSubmit);
        // The run has already ended here, so the CheckGet inside can start the next worker.
        RemoveWait(served);
    }
}

void DepotInfo::EndRun() {
    totalCount = 0;
    offsetCount = 0;
    SetGetting(false);
}

// Fills two rows column by column: index 5 lies at column 2, row 1, so x is 2 * xDis and z is
// zDis.
engine::Vec3 DepotInfo::GetPos(int index) const {
    return {static_cast<float>(index / 2) * xDis, 0.0f, static_cast<float>(index % 2) * zDis};
}

void DepotInfo::RefreshData() {
    // With 3 unlocked strips this is 3.4, so an item takes about 0.59 s instead of 2.
    createMul = 1 + 0.8f * static_cast<float>(WorldMgr::Instance().GetUnlockLandCount());
}

void DepotInfo::StopWorld() {
    waitList.clear();
    EndRun();
}

void DepotInfo::Clear() {
    waitList.clear();
    EndRun();
    produceTimer = 0;
    curCount_ = 0;
}

void DepotInfo::Forget(WorkerModel* worker) {
    auto it = std::find(waitList.begin(), waitList.end(), worker);
    if (it == waitList.end()) return;
    // Compared before the erase, which invalidates the iterator; a worker further back leaves the
    // run untouched.
    if (it == waitList.begin() && isGetting_) EndRun();
    waitList.erase(it);
    CheckGet();
}
