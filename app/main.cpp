#include <cstdio>

#include "CommandLine.h"
#include "DesktopRun.h"
#include "GameSettings.h"
#include "HeadlessRun.h"
#include "boot/GameStart.h"
#include "engine/core/WallClock.h"
#include "engine/services/AdService.h"
#include "ui/Showcase.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(argc, argv);
    if (line.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "flightdeck: %s\n%s", line.error.c_str(), Usage());
        return 2;
    }
    static engine::ShiftedClock shiftedClock(engine::WallClock::System(), line.clockOffset);
    if (line.clockOffset != 0) engine::WallClock::Install(&shiftedClock);
    engine::LocalAds().SetReady(!line.noAds);
    if (line.headless) return RunHeadless(line);
    DesktopScene game;
    game.start = StartGame;
    if (!line.showWindow.empty() || line.language >= 0) {
        game.afterFrame = [&line](int frame, double) {
            // The game starts on the first frame; the window comes on the next.
            if (frame == 1) ShowForScreenshot(line.showWindow, line.language);
            return true;
        };
    }
    return RunDesktop(line, kGameSettings, game);
}
