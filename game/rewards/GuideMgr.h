#pragma once
#include "shell/Singleton.h"

// The guides for new players. For now only their saved state; the steps come with the guide.
class GuideMgr : public Singleton<GuideMgr> {
  public:
    static constexpr int MAX_GUIDE = 10;
    static constexpr int MAX_BATTLE_GUIDE = 3;

    void Init();
    // The normal guide is running ("IS_GUIDE", default true).
    bool IsGuide() const;
    void SetIsGuide(bool value);
    int GuideNum() const;
    void SetGuideNum(int value);
    bool IsBattleGuide() const;
    void SetIsBattleGuide(bool value);
    int BattleGuideNum() const;
    void SetBattleGuideNum(int value);
};
