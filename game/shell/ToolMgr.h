#pragma once
#include <functional>

#include "engine/routines/RoutineRunner.h"

// Shared helpers of the game.
class ToolMgr {
  public:
    // Calls `callBack` after `delayTime` seconds of game time; keep the handle to cancel it.
    static engine::RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime);
    // Stops a routine started on the routine runner and clears the handle.
    static void StopCoroutineEx(engine::RoutineHandle& handle);
};
