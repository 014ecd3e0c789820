// The browser build of the game: the page's canvas, saves in the browser's storage. The page
// passes "--autoplay" (index.html?autoplay) to let the scripted player play.
#include <emscripten.h>

#include <string>
#include <string_view>

#include "DeckProbes.h"
#include "GameSettings.h"
#include "WebRun.h"
#include "boot/AutoPlayer.h"
#include "boot/GameStart.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/Send.h"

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
    bool autoplay = false;
    for (int i = 1; i < argc; ++i)
        autoplay |= std::string_view(argv[i]) == "--autoplay";
    RunInBrowser(
        [autoplay] {
            StartGame();
            if (autoplay) AutoPlayer::StartPlaying();
        },
        BrowserSaves{"/save", kGameSettings.saveFormat});
    return 0;
}
