#pragma once
#include "shell/Singleton.h"

// The game clock. Its frame step flushes the save store every 60 seconds of game time, so that a
// crash or a killed process loses at most the last minute of play.
class TimeMgr : public Singleton<TimeMgr> {
  public:
    void Init();
    // The frame step, in frame time (it follows the game's time scale).
    void Update();
    void Update(float dt);

  private:
    float autoSaveTimer = 0;
    float autoSaveDuration = 60;
};
