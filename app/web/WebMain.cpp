// The browser build of the game: the page's canvas, saves in the browser's storage.
#include "GameSettings.h"
#include "WebRun.h"
#include "boot/GameStart.h"
#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Flightdeck in the browser");
    RunInBrowser(StartGame, BrowserSaves{"/save", kGameSettings.saveFormat});
    return 0;
}
