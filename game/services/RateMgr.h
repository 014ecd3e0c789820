#pragma once
#include <map>

#include "shell/Args.h"
#include "shell/Singleton.h"

// The rating prompt: a landing strip that reaches its level opens RateWindow, whose yes button
// hands over to the publisher's rating service. Nothing is remembered between prompts.
class RateMgr : public Singleton<RateMgr> {
  public:
    void Init();
    void Clear();
    // objs[0] line number, objs[1] level.
    void OnShowRate(const Args& objs);
    void ShowRateWindow(int floorID, int lv);

    // Line number to the level at which the prompt opens.
    const std::map<int, int> floorLvDic{{1, 5}};
};
