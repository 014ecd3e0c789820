// The browser build of the game: the page's canvas, saves in the browser's storage. The page
// passes the desktop program's options: "--autoplay" (index.html?autoplay) lets the scripted
// player play, "--show WINDOW" and "--language CODE" (index.html?show=WINDOW&language=CODE) open
// a window for a screenshot.
#include <emscripten.h>

#include <string>

#include "CommandLine.h"
#include "DeckProbes.h"
#include "GameSettings.h"
#include "WebRun.h"
#include "boot/AutoPlayer.h"
#include "boot/GameStart.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/Send.h"
#include "ui/Showcase.h"

// Where the deck's pieces are, for the browser test (JSON; see DeckProbes).
extern "C" EMSCRIPTEN_KEEPALIVE const char* FlightdeckProbes() {
    static std::string probes;
    probes = DeckProbes();
    return probes.c_str();
}

// 1 while the deck shows what the browser test looks for (see DeckBusy).
extern "C" EMSCRIPTEN_KEEPALIVE int FlightdeckBusy() {
    return DeckBusy() ? 1 : 0;
}

// Holds the deck still for a screenshot: the scripted player stops and the camera goes back to
// the default view.
extern "C" EMSCRIPTEN_KEEPALIVE void FlightdeckHold() {
    if (AutoPlayer* player = AutoPlayer::Current()) player->SetEnabled(false);
    Send::SendMsg(SendType::CameraToDefault);
}

// Starts the scripted player (on 1) or stops it (on 0), as index.html?autoplay does at the start.
extern "C" EMSCRIPTEN_KEEPALIVE void FlightdeckAutoplay(int on) {
    AutoPlayer* player = AutoPlayer::Current();
    if (on && !player) player = &AutoPlayer::StartPlaying();
    if (player) player->SetEnabled(on != 0);
}

// Stops game time (on 1) and lets it run again (on 0), so that the probes and a screenshot taken
// after them show the same moment.
extern "C" EMSCRIPTEN_KEEPALIVE void FlightdeckFreeze(int on) {
    engine::Time::SetTimeScale(on ? 0.0f : 1.0f);
}

int main(int argc, char** argv) {
    engine::Log::Info("Flightdeck in the browser");
    CommandLine line = ParseCommandLine(argc, argv);
    if (!line.error.empty()) engine::Log::Warning("The page's options: " + line.error);
    RunInBrowser(
        [autoplay = line.autoplay] {
            StartGame();
            if (autoplay) AutoPlayer::StartPlaying();
        },
        BrowserSaves{"/save", kGameSettings.saveFormat},
        [show = line.showWindow, language = line.language](int frame) {
            // The game starts on the first frame; a window asked for comes on the next.
            if (frame == 1 && (!show.empty() || language >= 0)) ShowForScreenshot(show, language);
        });
    return 0;
}
