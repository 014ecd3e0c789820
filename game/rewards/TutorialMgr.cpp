/*
 * Keeps the number of the current tutorial hint in the save store and posts a message when it
 * changes.
 */
#include "rewards/TutorialMgr.h"

#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {
constexpr const char* kTutorialID = "TutorialID";
}

void TutorialMgr::Init() {
    tutorialID_ = LocalSave::GetInt(kTutorialID, 0);
    curTutorialType = static_cast<TutorialType>(tutorialID_);
}

void TutorialMgr::SetTutorialID(int index) {
    tutorialID_ = index;
    LocalSave::SetInt(kTutorialID, index);
    curTutorialType = static_cast<TutorialType>(index);
    Send::SendMsg(SendType::CheckTutorial, Args::Of(curTutorialType));
}

void TutorialMgr::NextTutorial(TutorialType curType) {
    // A late or repeated report is ignored: with 2 saved, reporting 1 does nothing and reporting 2
    // saves 3.
    if (static_cast<int>(curType) == tutorialID_) SetTutorialID(static_cast<int>(curType) + 1);
}

bool TutorialMgr::InTutorial() const {
    return static_cast<int>(curTutorialType) < TUTORIAL_COUNT;
}
