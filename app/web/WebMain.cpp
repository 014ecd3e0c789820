// The browser build of the game: the page's canvas, saves in the browser's storage.
#include "WebRun.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/LocalSave.h"

int main() {
    engine::Log::Info("Flightdeck in the browser");
    RunInBrowser(StartGame, BrowserSaves{"/save", LocalSave::SAVE_FORMAT});
    return 0;
}
