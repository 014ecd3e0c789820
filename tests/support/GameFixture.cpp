#include "support/GameFixture.h"

#include "boot/GameStart.h"
#include "economy/EconomyRandom.h"
#include "economy/GuideSteps.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"

EngineFixture::EngineFixture() : EngineOnlyFixture(LocalSave::SAVE_FORMAT) {
    // The game's draws (tips, planes, missions) start from the same seed, so that a test plays
    // the same game on every run; a test that wants other draws seeds its own.
    EconomyRandom::Seed(20260101);
}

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
