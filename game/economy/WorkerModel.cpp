/*
 * Tracks one worker's state and load, and tells the depots by message when it starts to wait or to
 * load.
 */
#include "economy/WorkerModel.h"

#include "economy/WorldMgr.h"
#include "shell/Send.h"

WorkerModel::~WorkerModel() {
    LeaveDepots();
}

void WorkerModel::SwitchState(WorkerState next) {
    // Without this test a repeated WaitGet would post AddWait again.
    if (next == state_) return;
    state_ = next;
    OnEnterState(next);
}

void WorkerModel::OnEnterState(WorkerState entered) {
    // itemType and getCount must be set before the state change, as the messages carry them.
    if (entered == WorkerState::WaitGet) {
        Send::SendMsg(SendType::AddWait, Args::Of(itemType, this));
    } else if (entered == WorkerState::Get) {
        Send::SendMsg(SendType::WorkerGet, Args::Of(itemType, getCount));
    }
}

void WorkerModel::AddCount() {
    ++curCount;
    --getCount;
}

engine::Vec3 WorkerModel::GetFlyPos(int index) const {
    float height = itemType == ItemType::Oil       ? OIL_HEIGHT
                   : itemType == ItemType::Missile ? MISSILE_HEIGHT
                                                   : 0.0f;
    // Items stack upwards: at index 2 oil sits at 6.0 and a missile at 2.5.
    return {0.0f, height * static_cast<float>(index), 0.0f};
}

void WorkerModel::ResetModel() {
    LeaveDepots();
    // Set directly instead of through SwitchState, so OnEnterState does not run; maxCount is kept.
    state_ = WorkerState::None;
    curCount = 0;
    itemType = ItemType::None;
    getCount = 0;
}

void WorkerModel::LeaveDepots() {
    // A queue must never keep a worker that was recycled or destroyed.
    if (WorldMgr::Exists()) WorldMgr::Instance().RemoveWorker(this);
}
