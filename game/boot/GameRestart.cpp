/*
 * Carries one callback across a restart in place: Restart stores it and asks the engine to reset
 * the singletons and call StartGame, and Launch has it run through RunAfterStart once start-up is
 * done.
 */
#include "boot/GameRestart.h"

#include <utility>

#include "boot/GameStart.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "shell/Singleton.h"

namespace {

// Outlives the restart, which tears down every singleton.
std::function<void()>& AfterStart() {
    static std::function<void()> afterStart;
    return afterStart;
}

}  // namespace

GameRestart& GameRestart::Instance() {
    static GameRestart restart;
    return restart;
}

void GameRestart::Restart(std::function<void()> afterStart) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    engine::Log::Info("The game starts again on the store as it stands");
    AfterStart() = std::move(afterStart);
    engine->RequestRestart([] { Singletons::Reset(); }, [] { StartGame(); });
}

void GameRestart::RunAfterStart() {
    // Emptied before the call, so a callback that restarts again can store its own.
    auto afterStart = std::move(AfterStart());
    AfterStart() = nullptr;
    if (afterStart) afterStart();
}
