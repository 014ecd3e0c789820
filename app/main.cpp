#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "DeckProbes.h"
#include "DesktopRun.h"
#include "FrameFigures.h"
#include "GameSettings.h"
#include "HeadlessRun.h"
#include "ReportFile.h"
#include "ShotCheck.h"
#include "boot/AutoPlayer.h"
#include "boot/GameStart.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GLRenderBackend.h"
#include "engine/services/AdService.h"
#include "engine/services/Notifications.h"
#include "scenes/TimedBackend.h"
#include "shell/Send.h"
#include "ui/Showcase.h"

namespace {

// The deck's screenshot test: with --busy the shot waits for planes, workers and a priced
// strip, then the scripted player stops and the camera goes back to the default view.
ShotCheck DeckShotCheck(const CommandLine& line) {
    ShotCheck check;
    check.before = line.shotBefore;
    check.after = line.shotAfter;
    check.probes = line.probes;
    check.probe = DeckProbes;
    if (line.busy) check.ready = DeckBusy;
    check.hold = [] {
        if (AutoPlayer* player = AutoPlayer::Current()) player->SetEnabled(false);
        Send::SendMsg(SendType::CameraToDefault);
    };
    check.holdFrames = 20;
    check.inputArrived = [] { return engine::Input::GetMouseButtonUp(); };
    check.afterFrames = 60;
    return check;
}

int RunWindow(const CommandLine& line) {
    ShotCheck check = DeckShotCheck(line);
    ReportFile report(line.report);
    FrameFigures figures;
    TimedBackend* timed = nullptr;
    DesktopScene game;
    game.start = [&line] {
        StartGame();
        if (line.autoplay) AutoPlayer::StartPlaying();
    };
    if (line.figures)
        game.backend = [&timed] {
            auto backend = std::make_unique<TimedBackend>(engine::gl::CreateRenderBackend());
            timed = backend.get();
            return backend;
        };
    game.afterFrame = [&](int frame, double cpu) {
        // The game starts on the first frame; a window asked for comes on the next.
        if (frame == 1 && (!line.showWindow.empty() || line.language >= 0))
            ShowForScreenshot(line.showWindow, line.language);
        // Reminders that come due while the game runs are shown in its log, once a second.
        if (frame % 60 == 0)
            engine::LocalNotifications().DeliverDue(engine::WallClock::Current().NowUnixSeconds());
        report.AfterFrame();
        figures.Add(frame, cpu, timed ? timed->TakeMilliseconds() : 0);
        return check.AfterFrame(frame);
    };
    game.atQuit = [&] { report.Write(); };
    int status = RunDesktop(line, kGameSettings, game);
    if (line.figures) figures.Print("game", "OpenGL ES");
    return check.Failed() ? 1 : status;
}

}  // namespace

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
    return RunWindow(line);
}
