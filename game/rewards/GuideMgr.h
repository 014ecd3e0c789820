#pragma once
#include "economy/GuideState.h"
#include "shell/Singleton.h"

// The guides for new players: their saved flags and step numbers.
class GuideMgr : public Singleton<GuideMgr>, public GuideState {
  public:
    static constexpr int MAX_GUIDE = 10;
    // Whether the guide's steps exist. While they do not, a fresh game plays as if the guide were
    // finished: "IS_GUIDE" reads false unless a save holds it.
    static constexpr bool kGuideBuilt = false;
    static constexpr int MAX_BATTLE_GUIDE = 3;

    void Init();
    // The normal guide is running ("IS_GUIDE", default kGuideBuilt).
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
