#include "support/GameFixture.h"

#include "boot/GameStart.h"
#include "economy/GuideSteps.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"

EngineFixture::EngineFixture() : EngineOnlyFixture(LocalSave::SAVE_FORMAT) {}

EngineFixture::~EngineFixture() {
    StopEngine();
}

void EngineFixture::StopEngine() {
    engine_.reset();
    Singletons::Reset();
}

void EngineFixture::SaveGuideFinished() {
    LocalSave::SetBool("IS_GUIDE", false);
    LocalSave::SetInt("GUIDE_NUM", GuideStep::Done);
}

GameFixture::GameFixture(bool guideDone) {
    if (guideDone) SaveGuideFinished();
    StartGame();
    RunFrames(1);
}

void GameFixture::RestartGame() {
    engine_->Quit();
    RestartEngine();
    StartGame();
    RunFrames(1);
}
