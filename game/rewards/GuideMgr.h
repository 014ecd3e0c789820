#pragma once
#include "economy/GuideState.h"
#include "shell/Singleton.h"

// The guides for new players: their saved flags and step numbers.
class GuideMgr : public Singleton<GuideMgr>, public GuideState {
  public:
    static constexpr int MAX_GUIDE = 10;
    static constexpr int MAX_BATTLE_GUIDE = 3;

    void Init();
    // The normal guide is running ("IS_GUIDE", default true).
    bool IsGuide() const override;
    void SetIsGuide(bool value);
    // The normal guide's step ("GUIDE_NUM", default -1).
    int GuideNum() const override;
    void SetGuideNum(int value);
    bool IsBattleGuide() const;
    void SetIsBattleGuide(bool value);
    int BattleGuideNum() const;
    void SetBattleGuideNum(int value);
};
