// The engine scenes in the browser: the page passes the scene's name (index.html?scene=NAME).
#include <emscripten.h>

#include <string>

#include "../../web/WebRun.h"
#include "../Scenes.h"
#include "engine/core/Log.h"

// Where the engine test scene's pieces are, for the browser test (JSON; see EngineTestProbes).
extern "C" EMSCRIPTEN_KEEPALIVE const char* FlightdeckProbes() {
    static std::string probes;
    probes = EngineTestProbes();
    return probes.c_str();
}

int main(int argc, char** argv) {
    std::string name = argc > 1 ? argv[1] : "primitives";
    RunInBrowser([name] {
        if (!BuildScene(name, SceneOptions{})) engine::Log::Error("No scene " + name);
    });
    return 0;
}
