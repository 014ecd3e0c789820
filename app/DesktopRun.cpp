/*
 * Runs the game in a desktop window, from opening it to the exit status. The backend factory and
 * the audio are set up before the engine is built, then the scene starts and the loop polls
 * events, steps the engine, lets the scene look at the frame, and shows it. A frame is read back
 * for a screenshot before it is presented. On the way out the engine quits first, the scene gets
 * its last call, and the window lets go of the engine.
 */
#include "DesktopRun.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "AssetsDir.h"
#include "engine/app/Engine.h"
#include "engine/audio/openal/OpenALAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/PngWrite.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderBackend.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameTime = std::chrono::microseconds(16667);
constexpr float kFixedStep = 1.0f / 60.0f;
constexpr int kScreenshotFrame = 60;

}  // namespace

bool SaveScreenshot(const std::string& path) {
    engine::Image image;
    if (!engine::Renderer::Current() || !engine::Renderer::Current()->Backend().ReadFrame(image)) {
        engine::Log::Error("Screenshot failed: the frame cannot be read back");
        return false;
    }
    if (!engine::WritePng(path, image)) return false;
    engine::Log::Info("Screenshot written: " + path);
    return true;
}

int RunDesktop(const CommandLine& line, const engine::AppSettings& settings,
               const DesktopScene& scene) {
    engine::WindowOptions options;
    options.title = settings.title;
    if (line.width > 0) options.width = line.width;
    if (line.height > 0) options.height = line.height;
    engine::DesktopWindow window;
    if (!window.Open(options)) return 1;

    if (scene.backend)
        engine::Renderer::SetBackendFactory(scene.backend);
    else
        engine::Renderer::SetBackendFactory([] { return engine::gl::CreateRenderBackend(); });
    engine::InstallOpenALAudio();
    engine::EngineConfig config;
    config.assetsDir = line.assetsDir.empty() ? DefaultAssetsDir() : line.assetsDir;
    config.saveDir = line.saveDir.empty() ? engine::DefaultSaveDirectory(settings) : line.saveDir;
    config.saveFormat = settings.saveFormat;
    // The status outlives this block, while the engine is destroyed at its end, before the window
    // that was opened earlier.
    int status = 0;
    {
        engine::Engine engine(config);
        window.Attach(&engine);
        if (scene.start) scene.start();

        // A screenshot run steps fixed frames so that the picture is the same every time.
        bool fixedStep = !line.screenshot.empty();
        // With 0 the test against `frame` never matches, as counting starts at 1, so the run has
        // no last frame. A screenshot without `--frames` stops at 60, with `--frames 200` at 200.
        int lastFrame = line.frames > 0 ? line.frames : (fixedStep ? kScreenshotFrame : 0);
        auto previous = Clock::now();
        auto nextFrame = previous + kFrameTime;
        for (int frame = 1;; ++frame) {
            window.PollEvents();
            if (window.CloseRequested() || engine.HasQuit()) break;
            auto began = Clock::now();
            // Real time is capped, so a two-second stall moves the game on by only 0.1 s.
            float step = fixedStep
                             ? kFixedStep
                             : std::clamp(std::chrono::duration<float>(began - previous).count(),
                                          0.0f, 0.1f);
            previous = began;
            engine.Frame(step);
            double cpu = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            // Comes before the last-frame test: when the scene ends the run on that same frame, no
            // screenshot is taken.
            if (scene.afterFrame && !scene.afterFrame(frame, cpu)) break;
            if (frame == lastFrame) {
                if (!line.screenshot.empty() && !SaveScreenshot(line.screenshot)) status = 1;
                break;
            }
            window.Present();
            // Vertical sync is not always honoured (virtual displays): hold the pace by the clock.
            std::this_thread::sleep_until(nextFrame);
            // After a long frame the deadline restarts from now; otherwise the loop would rush
            // through several frames without sleeping to catch up.
            nextFrame = std::max(nextFrame + kFrameTime, Clock::now());
        }
        engine.Quit();
        if (scene.atQuit) scene.atQuit();
        // The window still exists after the engine is gone, so it must not keep the pointer.
        window.Attach(nullptr);
    }
    return status;
}
