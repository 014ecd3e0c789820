#pragma once
#include "shell/Args.h"
#include "shell/Singleton.h"

// The world reset: on ResetWorld the whole progress starts over in one step, manager by manager
// in a fixed order (the worlds last, as the others read them), then the lists are rebuilt and
// the deck shows world 1. Everything is written to the store in memory and flushed once at the
// end, so a kill before the flush leaves the old game and after it the fresh one.
class ResetWorldMgr : public Singleton<ResetWorldMgr> {
  public:
    void Init();
    void Clear();
    void ResetWorld(const Args& objs);
};
