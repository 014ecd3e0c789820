// The engine scenes in the browser: the page passes the scene's name (scenes.html?scene=NAME).
#include <string>

#include "../../web/WebRun.h"
#include "../Scenes.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::string name = argc > 1 ? argv[1] : "primitives";
    RunInBrowser([name] {
        if (!BuildScene(name, SceneOptions{})) engine::Log::Error("No scene " + name);
    });
    return 0;
}
