#include "support/GameFixture.h"

#include "boot/GameStart.h"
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

GameFixture::GameFixture(bool guideDone) {
    if (guideDone) LocalSave::SetBool("IS_GUIDE", false);
    StartGame();
    RunFrames(1);
}

void GameFixture::RestartGame() {
    engine_->Quit();
    RestartEngine();
    StartGame();
    RunFrames(1);
}
