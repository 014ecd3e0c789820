/*
 * Runs a callback after a delay, and cancels it, as a routine on the shared CoDelegator.
 */
#include "shell/ToolMgr.h"

#include "shell/CoDelegator.h"

engine::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    bool waited = false;
    return CoDelegator::Instance().StartRoutine(
        [callBack = std::move(callBack), delayTime, waited]() mutable {
            // The first call returns the wait; the next one runs the callback and ends the
            // routine.
            if (!waited) {
                waited = true;
                return engine::RoutineWait::Seconds(delayTime);
            }
            if (callBack) callBack();
            return engine::RoutineWait::Done();
        },
        "DelayCallBack");
}

void ToolMgr::StopCoroutineEx(engine::RoutineHandle& handle) {
    if (handle.Valid() && CoDelegator::Exists()) CoDelegator::Instance().StopRoutine(handle);
    handle = {};
}
