#pragma once
#include "shell/Singleton.h"

// Offline earnings: the pause protocol that the start-up object drives. It counts the pauses after
// its Init and pays nothing for the time away.
class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    void Init() { initialised_ = true; }
    // Focus lost or quit (true), focus regained (false); ignored until Init has run.
    void OnPause(bool paused);
    int PauseCount() const { return pauseCount_; }

  private:
    bool initialised_ = false;
    int pauseCount_ = 0;
};
