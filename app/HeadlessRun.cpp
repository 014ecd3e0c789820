/*
 * Plays the game without a window, as fast as the machine allows. Each frame advances a fixed 1/60
 * s, so 600 frames are ten game seconds however long they take.
 */
#include "HeadlessRun.h"

#include "AssetsDir.h"
#include "GameSettings.h"
#include "ReportFile.h"
#include "boot/AutoPlayer.h"
#include "boot/GameStart.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

int RunHeadless(const CommandLine& line) {
    constexpr float kStep = 1.0f / 60.0f;
    engine::EngineConfig config;
    config.assetsDir = line.assetsDir.empty() ? DefaultAssetsDir() : line.assetsDir;
    config.saveDir =
        line.saveDir.empty() ? engine::DefaultSaveDirectory(kGameSettings) : line.saveDir;
    config.saveFormat = kGameSettings.saveFormat;
    engine::Log::Info("Headless run: " + std::to_string(line.frames) + " frames, save in " +
                      config.saveDir);

    engine::Engine engine(config);
    ReportFile report(line.report);
    StartGame();
    if (line.autoplay) AutoPlayer::StartPlaying();
    for (int frame = 0; frame < line.frames; ++frame) {
        engine.Frame(kStep);
        report.AfterFrame();
    }
    // The summary is written after the quit but while the engine still exists; only a failed write
    // makes the status 1.
    engine.Quit();
    return report.Write() ? 0 : 1;
}
