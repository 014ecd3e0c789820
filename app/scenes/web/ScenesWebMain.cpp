// The engine scenes in the browser: the page passes the scene's name (index.html?scene=NAME).
#include <emscripten.h>

#include <string>

#include "../../web/WebRun.h"
#include "../Scenes.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

// Where the engine test scene's pieces are, for the browser test (JSON; see EngineTestProbes).
extern "C" EMSCRIPTEN_KEEPALIVE const char* FlightdeckProbes() {
    static std::string probes;
    probes = EngineTestProbes();
    return probes.c_str();
}

// Keeps a number in the save and flushes it (the page's storage is synced after every flush),
// for the browser test's reload.
extern "C" EMSCRIPTEN_KEEPALIVE void FlightdeckRemember(int value) {
    if (!engine::PrefStore::HasCurrent()) return;
    engine::PrefStore::Current().SetInt(kRememberedKey, value);
    engine::PrefStore::Current().Flush();
}

int main(int argc, char** argv) {
    std::string name = argc > 1 ? argv[1] : "primitives";
    RunInBrowser(
        [name] {
            if (!BuildScene(name, SceneOptions{})) engine::Log::Error("No scene " + name);
        },
        BrowserSaves{"/save-scenes", kScenesSettings.saveFormat});
    return 0;
}
