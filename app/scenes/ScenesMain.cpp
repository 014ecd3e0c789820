/*
 * Runs one named scene from the command line and prints its frame times. main picks the scene's
 * own options out of argv and hands the rest to ParseCommandLine, then either steps the engine in
 * RunWithoutWindow or gives RunDesktop a set of callbacks. In the window, TimedBackend measures
 * the drawing calls, FrameFigures gathers the times and ShotCheck is asked after each frame.
 * Rejected arguments end with status 2, a failed check with 1.
 */
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../AssetsDir.h"
#include "../CommandLine.h"
#include "../DesktopRun.h"
#include "../FrameFigures.h"
#include "../ShotCheck.h"
#include "Scenes.h"
#include "TimedBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Culture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderBackend.h"

namespace {

// The same scene without a window: the engine's own share of a frame, with the null backend.
int RunWithoutWindow(const std::string& name, const SceneOptions& options,
                     const CommandLine& line) {
    engine::EngineConfig config;
    config.assetsDir = line.assetsDir.empty() ? DefaultAssetsDir() : line.assetsDir;
    // The engine has to exist before BuildScene, which builds into the current one.
    engine::Engine engine(config);
    BuildScene(name, options);
    FrameFigures figures;
    // Without a positive --frames the run is 600 frames, which is 10 seconds of scene time at 60
    // steps a second.
    int frames = line.frames > 0 ? line.frames : 600;
    for (int frame = 1; frame <= frames; ++frame) {
        auto began = std::chrono::steady_clock::now();
        // The step is fixed, so the scene advances equally on a fast or a slow machine; only the
        // measured time differs.
        engine.Frame(1.0f / 60.0f);
        figures.Add(
            frame,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count(),
            0);
    }
    engine.Quit();
    figures.Print(name, "null backend");
    return 0;
}

// "x,y,z" (or fewer numbers) into `out`; false when a part is not a number or the count differs.
bool ParseNumbers(const std::string& text, float* out, int count) {
    // Each part but the last ends at a comma, and the last takes all the remaining text, so
    // "60,-60" with a count of 2 gives "60" and "-60". Numbers are stored as they are read, so a
    // failure can leave the first ones already changed in `out`.
    size_t start = 0;
    for (int i = 0; i < count; ++i) {
        size_t end = i + 1 < count ? text.find(',', start) : text.size();
        if (end == std::string::npos ||
            !engine::culture::TryParseFloat(text.substr(start, end - start), out[i]))
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// flightdeck-scenes SCENE [--count N] [--shot-before F --shot-after F --probes F]
//                   [--template PATH --items --look X,Y,Z --zoom S --angles PITCH,YAW
//                    --world N --level N]
//                   [window options | --headless --frames N]
// An engine scene in the game window (or without one); prints its frame figures when it ends.
int main(int argc, char** argv) {
    // The scene's name must come first; an option in its place brings up the usage text. The count
    // is tested before argv[1] is read.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: flightdeck-scenes SCENE [--count N] [window options]\nscenes: %s\n%s",
                     SceneNames(), Usage());
        return 2;
    }
    std::string name = argv[1];
    SceneOptions options;
    ShotCheck tapCheck;
    tapCheck.program = "flightdeck-scenes";
    tapCheck.probe = EngineTestProbes;
    tapCheck.inputArrived = [] { return EngineTestClicks() > 0; };
    // The program name goes in first so that `rest` keeps the layout of an argv.
    std::vector<char*> rest{argv[0]};
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch below, so it is passed on
        // to ParseCommandLine.
        bool hasValue = i + 1 < argc;
        if (arg == "--count" && hasValue) {
            if (!engine::culture::TryParseInt(argv[++i], options.count) || options.count < 0) {
                std::fprintf(stderr, "flightdeck-scenes: --count needs a whole number\n");
                return 2;
            }
        } else if (arg == "--template" && hasValue) {
            options.prefab = argv[++i];
        } else if (arg == "--items") {
            options.items = true;
        } else if (arg == "--look" && hasValue) {
            // Writes three floats starting at x, which relies on y and z following it directly in
            // memory.
            options.hasLook = ParseNumbers(argv[++i], &options.look.x, 3);
            if (!options.hasLook) {
                std::fprintf(stderr, "flightdeck-scenes: --look needs X,Y,Z\n");
                return 2;
            }
        } else if ((arg == "--world" || arg == "--level") && hasValue) {
            // The chart counts its levels won from 0; a battle is of a level from 1.
            int& value = arg == "--world" ? options.world : options.level;
            int least = arg == "--world" ? 1 : 0;
            if (!engine::culture::TryParseInt(argv[++i], value) || value < least) {
                std::fprintf(stderr, "flightdeck-scenes: %s needs a number from %d\n", arg.c_str(),
                             least);
                return 2;
            }
        } else if (arg == "--zoom" && hasValue) {
            // Zero is refused because in SceneOptions it means that no zoom was chosen.
            if (!engine::culture::TryParseFloat(argv[++i], options.zoom) || options.zoom <= 0) {
                std::fprintf(stderr, "flightdeck-scenes: --zoom needs a number above 0\n");
                return 2;
            }
        } else if (arg == "--angles" && hasValue) {
            if (!ParseNumbers(argv[++i], &options.angles.x, 2)) {
                std::fprintf(stderr, "flightdeck-scenes: --angles needs PITCH,YAW\n");
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    CommandLine line = ParseCommandLine(static_cast<int>(rest.size()), rest.data());
    if (!line.error.empty()) {
        std::fprintf(stderr, "flightdeck-scenes: %s\n", line.error.c_str());
        return 2;
    }
    tapCheck.before = line.shotBefore;
    tapCheck.after = line.shotAfter;
    tapCheck.probes = line.probes;
    // Checked before any engine or window is started, so the start callback below can ignore
    // BuildScene's result.
    if (!SceneExists(name)) {
        std::fprintf(stderr, "flightdeck-scenes: no scene %s (scenes: %s)\n", name.c_str(),
                     SceneNames());
        return 2;
    }
    if (line.headless) return RunWithoutWindow(name, options, line);
    if (line.saveDir.empty()) line.saveDir = "/tmp/flightdeck-scenes";

    FrameFigures figures;
    // Only borrowed: the backend belongs to whoever receives it from the callback. It stays null
    // until that callback has run, hence the test in afterFrame, and it is not used once
    // RunDesktop has returned.
    TimedBackend* timed = nullptr;
    DesktopScene scene;
    scene.start = [&] { BuildScene(name, options); };
    scene.backend = [&timed] {
        auto backend = std::make_unique<TimedBackend>(engine::gl::CreateRenderBackend());
        timed = backend.get();
        return backend;
    };
    scene.afterFrame = [&](int frame, double cpu) {
        // Taking the milliseconds also resets them, so each frame is charged only with the backend
        // time since the previous one.
        figures.Add(frame, cpu, timed ? timed->TakeMilliseconds() : 0);
        return tapCheck.AfterFrame(frame);
    };
    int status = RunDesktop(line, kScenesSettings, scene);
    figures.Print(name, "OpenGL ES");
    // A failed check overrides the status of the run itself.
    return tapCheck.Failed() ? 1 : status;
}
