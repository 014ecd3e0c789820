/*
 * Runs the engine through callbacks from the page instead of a blocking loop. RunInBrowser stores
 * its arguments and asks for the saves to be mounted, FlightdeckStart then builds the canvas,
 * audio and engine, and Frame repeats from there. The steps share the single global `run`, because
 * nothing on the caller's stack can be relied on once RunInBrowser has returned.
 */
#include "WebRun.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/app/Display.h"
#include "engine/app/Engine.h"
#include "engine/audio/openal/BrowserAudio.h"
#include "engine/audio/openal/OpenALAudio.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderBackend.h"

extern "C" {
// In library.js.
void flightdeck_mount_saves(const char* dir);
void flightdeck_sync_saves();
void flightdeck_first_frame();
void flightdeck_keep_awake(int on);
void flightdeck_report_failure(const char* message);
}

namespace {

constexpr const char* kAssetsDir = "/assets";

struct BrowserRun {
    std::function<void()> start;
    BrowserSaves saves;
    std::function<void(int)> afterFrame;
    engine::WebCanvas canvas;
    std::unique_ptr<engine::Engine> engine;
    double lastTime = 0;
    int frames = 0;
    // Starting at -1, it matches neither 0 nor 1, so the first frame always tells the page.
    int keepAwake = -1;  // as last told to the page
    // CPU time of the frames after the first second, for the benchmarks.
    double cpuMilliseconds = 0;
    int measured = 0;
};
constexpr int kWarmUpFrames = 60;

BrowserRun run;

void Frame() {
    double now = emscripten_get_now();
    // Hidden tabs stop the page: the gap is one ordinary step, not a jump.
    double seconds = run.lastTime > 0 ? (now - run.lastTime) / 1000.0 : 1.0 / 60.0;
    run.lastTime = now;
    // After a gap of 5 seconds the game advances by 0.1; below ten frames a second it therefore
    // runs slower than real time.
    if (seconds > 0.1) seconds = 0.1;
    run.canvas.UpdateSize();
    run.engine->Frame(static_cast<float>(seconds));
    if (int keepAwake = engine::Display::KeepScreenOn() ? 1 : 0; keepAwake != run.keepAwake) {
        run.keepAwake = keepAwake;
        flightdeck_keep_awake(keepAwake);
    }
    // Counted before the callback, so afterFrame receives 1 for the first frame.
    if (++run.frames == 1) flightdeck_first_frame();
    if (run.afterFrame) run.afterFrame(run.frames);
    // Frame 61 is the first one measured. The time runs from the top of Frame and includes
    // afterFrame.
    if (run.frames > kWarmUpFrames) {
        run.cpuMilliseconds += emscripten_get_now() - now;
        ++run.measured;
    }
}

}  // namespace

// Called by library.js once the saves are read.
extern "C" EMSCRIPTEN_KEEPALIVE void FlightdeckStart() {
    // Without a canvas the main loop is never set, so Frame cannot run with a null engine.
    if (!run.canvas.Open()) {
        flightdeck_report_failure("This browser cannot show the game: it has no WebGL2.");
        return;
    }
    engine::Renderer::SetBackendFactory([] { return engine::gl::CreateRenderBackend(); });
    engine::InstallOpenALAudio();
    engine::StartAudioOnFirstGesture();
    engine::EngineConfig config;
    config.assetsDir = kAssetsDir;
    config.saveDir = run.saves.dir;
    config.saveFormat = run.saves.format;
    run.engine = std::make_unique<engine::Engine>(config);
    // Every flush of the preferences is followed by a sync, to carry the written files on to the
    // page's storage.
    run.engine->Prefs().SetAfterFlush([] { flightdeck_sync_saves(); });
    run.canvas.Attach(run.engine.get());
    if (run.start) run.start();
    // A rate of 0 follows the browser's display refresh, and false makes this call return
    // normally. `start` has already run by the first Frame.
    emscripten_set_main_loop(Frame, 0, false);
}

// Frame figures for the benchmarks: JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* FlightdeckFrameStats() {
    // Static, so the returned pointer stays valid until the next call overwrites the text.
    static std::string text;
    engine::RenderStats stats;
    if (engine::Renderer::Current()) stats = engine::Renderer::Current()->LastFrame();
    text = "{\"frames\": " + std::to_string(run.frames) +
           ", \"measured\": " + std::to_string(run.measured) + ", \"cpuMs\": " +
           std::to_string(run.measured ? run.cpuMilliseconds / run.measured : 0.0) +
           ", \"meshes\": " + std::to_string(stats.submitted) +
           ", \"drawCalls\": " + std::to_string(stats.drawCalls) +
           ", \"instances\": " + std::to_string(stats.instances) +
           ", \"triangles\": " + std::to_string(stats.triangles) + "}";
    return text.c_str();
}

void RunInBrowser(std::function<void()> start, BrowserSaves saves,
                  std::function<void(int)> afterFrame) {
    run.start = std::move(start);
    run.saves = std::move(saves);
    run.afterFrame = std::move(afterFrame);
    // The folder is read from `run`, as the parameter has been moved from.
    flightdeck_mount_saves(run.saves.dir.c_str());
}
