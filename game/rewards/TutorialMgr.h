#pragma once
#include "shell/SendEnums.h"
#include "shell/Singleton.h"

// The hint shown by the scene objects that carry a TutorialProxy of the current type: one hint
// at a time, counted on through the types ("TutorialID", default 0).
class TutorialMgr : public Singleton<TutorialMgr> {
  public:
    // Past the last type no hint shows.
    static constexpr int TUTORIAL_COUNT = 6;

    void Init();
    int TutorialID() const { return tutorialID_; }
    TutorialType curTutorialType = TutorialType::DragCtrl;

    // Saves `index`, makes it the current type and posts CheckTutorial [index].
    void SetTutorialID(int index);
    // Moves on to the next type when `curType` is the saved one.
    void NextTutorial(TutorialType curType);
    bool InTutorial() const;

  private:
    int tutorialID_ = 0;
};
