#include <cstdio>
#include <string>
#include <vector>

#include "../CommandLine.h"
#include "../DesktopRun.h"
#include "Scenes.h"
#include "engine/core/Culture.h"
#include "engine/render/Renderer.h"

// flightdeck-scenes SCENE [--count N] [window options]: an engine scene in the game window.
// The meshes scene prints its frame figures when it ends.
int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: flightdeck-scenes SCENE [--count N] [window options]\nscenes: %s\n%s",
                     SceneNames(), Usage());
        return 2;
    }
    std::string name = argv[1];
    SceneOptions options;
    std::vector<char*> rest{argv[0]};
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--count" && i + 1 < argc) {
            if (!engine::culture::TryParseInt(argv[++i], options.count) || options.count < 0) {
                std::fprintf(stderr, "flightdeck-scenes: --count needs a whole number\n");
                return 2;
            }
            continue;
        }
        rest.push_back(argv[i]);
    }
    CommandLine line = ParseCommandLine(static_cast<int>(rest.size()), rest.data());
    if (!line.error.empty()) {
        std::fprintf(stderr, "flightdeck-scenes: %s\n", line.error.c_str());
        return 2;
    }
    if (line.saveDir.empty()) line.saveDir = "/tmp/flightdeck-scenes";

    // Frame figures after a short warm-up: CPU time per frame and what the renderer drew.
    constexpr int kWarmUp = 30;
    double cpuTotal = 0;
    int measured = 0;
    engine::RenderStats last;
    bool known = true;
    DesktopScene scene;
    scene.start = [&] { known = BuildScene(name, options); };
    scene.afterFrame = [&](int frame, double cpu) {
        if (frame <= kWarmUp) return;
        cpuTotal += cpu;
        ++measured;
        if (engine::Renderer::Current()) last = engine::Renderer::Current()->LastFrame();
    };
    int status = RunDesktop(line, scene);
    if (!known) {
        std::fprintf(stderr, "flightdeck-scenes: no scene %s (scenes: %s)\n", name.c_str(),
                     SceneNames());
        return 2;
    }
    if (measured > 0)
        std::printf(
            "scene %s: %d meshes submitted, %.3f ms CPU per frame over %d frames, %d draw calls, "
            "%d mesh batches, %d instances, %lld triangles\n",
            name.c_str(), last.submitted, cpuTotal / measured, measured, last.drawCalls,
            last.meshBatches, last.instances, last.triangles);
    return status;
}
