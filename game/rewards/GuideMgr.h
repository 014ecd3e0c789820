#pragma once
#include "economy/GuideState.h"
#include "economy/GuideSteps.h"
#include "shell/Singleton.h"

class Args;

// The guides for new players: their saved flags and step numbers, and the message SetGuide that
// tells the game a step has begun. The parts of the game that take part in a step answer
// SetGuide themselves and post NextGuide (or NextBattleGuide) when the player has done what the
// step asks.
class GuideMgr : public Singleton<GuideMgr>, public GuideState {
  public:
    static constexpr int MAX_GUIDE = GuideStep::Done;
    static constexpr int MAX_BATTLE_GUIDE = 3;

    // Loads and repairs the saved steps, then hears StartBattle, NextGuide, NextBattleGuide and
    // RefreshGuide.
    void Init();
    void Clear();
    // The world reset ends a running normal guide; the step numbers stay.
    void ResetAll();
    // Ends a running normal guide as its last step does (the camera zooms back, the deck's
    // buttons show): for the scripted player and the window screenshots, which play on their own.
    void Finish();

    // The normal guide is running ("IS_GUIDE", default true).
    bool IsGuide() const override;
    void SetIsGuide(bool value);
    // The normal guide's step, -1 to 10 ("GUIDE_NUM", default -1).
    int GuideNum() const override;
    void SetGuideNum(int value);
    // The battle guide is running ("IS_BATTLE_GUIDE", default true).
    bool IsBattleGuide() const;
    void SetIsBattleGuide(bool value);
    // The battle guide's step, 0 to 3 ("BATTLE_GUIDE_NUM", default 0).
    int BattleGuideNum() const;
    void SetBattleGuideNum(int value);

    // Posts SetGuide [NormalGuide] for a step from -1 to 10, whatever the running flag says.
    void CheckGuide();
    // Posts SetGuide [MapGuide] for a step from 0 to 3.
    void CheckBattleGuide();

  private:
    // A restart resumes at the last camera step before the interrupted one, where the deck and
    // the windows are in a known state; the battle guide starts again from its first step.
    void Repair();
    void InitMsg(bool listen);

    void StartBattle(const Args& args);
    void NextGuide(const Args& args);
    void NextBattleGuide(const Args& args);
    void RefreshGuide(const Args& args);

    bool listening_ = false;
};
