#pragma once
#include "shell/Singleton.h"

// Offline earnings. For now only the pause protocol the shell drives; paying for the time away
// comes with the offline feature.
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
