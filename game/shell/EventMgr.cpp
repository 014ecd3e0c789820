/*
 * Turns the event names marked in animation clips into calls: most run an optional callback, one
 * recycles this node. Names must match exactly, case included.
 */
#include "shell/EventMgr.h"

#include <string>

#include "shell/ObjectPool.h"

void EventMgr::GainFXFinish() {
    // Recycle ignores a node that is already idle, so a repeated event does no harm.
    ObjectPool::Instance().Recycle(&GetNode());
}

bool EventMgr::Fire(std::string_view eventName) {
    if (eventName == "DarkDown")
        DarkDown();
    else if (eventName == "DarkUp")
        DarkUp();
    else if (eventName == "FinishAppear")
        FinishAppear();
    else if (eventName == "EnemyDead")
        EnemyDead();
    else if (eventName == "GainFXFinish")
        GainFXFinish();
    else if (eventName == "PlayerDead")
        PlayerDead();
    else
        return false;
    return true;
}
