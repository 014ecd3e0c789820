/*
 * Drives the game through the test's clock, which moves apart from the frames except in Play. An
 * absence or a closure moves it in one jump with no frames run, so whatever the game pays for that
 * span comes from comparing times.
 */
#include "RewardFixture.h"

#include <cmath>

#include "boot/GameStart.h"
#include "economy/WorldMgr.h"
#include "engine/storage/PrefStore.h"
#include "shell/LocalSave.h"
#include "ui/SponsorCardWindow.h"

RewardFixture::RewardFixture() = default;

void RewardFixture::Play(float seconds) {
    constexpr float kStep = 1.0f / 60.0f;
    // Rounds to whole frames: 1.1 s becomes 66. At least one frame runs, even for zero seconds.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    for (int i = 0; i < frames; ++i) {
        PassFrame();
        RunFrames(1, kStep);
    }
}

void RewardFixture::AwayFor(double seconds) {
    GetEngine().SetFocus(false);
    clock.AdvanceSeconds(seconds);
    GetEngine().SetFocus(true);
}

void RewardFixture::ClosedFor(double seconds) {
    GetEngine().Quit();
    RestartEngine();
    // The clock moves before StartGame, so the starting game already meets the later time.
    clock.AdvanceSeconds(seconds);
    StartGame();
    RunFrames(1);
}

void RewardFixture::KilledFor(double seconds) {
    RestartEngine();
    clock.AdvanceSeconds(seconds);
    StartGame();
    RunFrames(1);
}

void RewardFixture::EarnIncome() {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    ASSERT_NE(world, nullptr);
    LineInfo* strip = world->landInfo.GetLineInfo(0);
    ASSERT_NE(strip, nullptr);
    if (!strip->IsUnlocked()) strip->Unlock(true);
    ASSERT_GT(WorldMgr::Instance().SecondIncome(), 0);
}

void RewardFixture::WatchSponsorBreak() {
    ASSERT_TRUE(SponsorCardWindow::Instance().IsRunning());
    Play(SponsorCardWindow::BREAK_SECONDS + 0.1f);
    ASSERT_FALSE(SponsorCardWindow::Instance().IsRunning());
}

std::string RewardFixture::OnDisk(const std::string& key) const {
    // A second store loaded from the save directory shows what was written, not what the running
    // game holds in memory.
    engine::PrefStore disk(SaveDir(), LocalSave::SAVE_FORMAT);
    if (!disk.Load()) return "none";
    return disk.GetString(key, "none");
}
