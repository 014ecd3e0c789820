#pragma once
#include "rewards/TipGroup.h"
#include "shell/Singleton.h"

class Args;

// The tips of the deck: the gifts and the hints, each group on its own timers. The timers stand
// still while the deck is stopped (campaign map, battle), where no tip button can be shown.
class TipMgr : public Singleton<TipMgr> {
  public:
    void Init();
    void Clear();
    // The frame step: both groups.
    void Update();
    void Update(float dt);

    TipGift tipGift;
    TipGuide tipGuide;

  private:
    void StopWorld(const Args& args);
    bool isStop_ = false;
    bool registered_ = false;
};
