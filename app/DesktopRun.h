#pragma once
#include <functional>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "engine/app/AppSettings.h"
#include "engine/render/RenderBackend.h"

// What a window run does besides the frame loop.
struct DesktopScene {
    // Puts the scene together once the engine exists.
    std::function<void()> start;
    // After each drawn frame (counted from 1, before it is shown), with the CPU milliseconds it
    // took; false ends the run.
    std::function<bool(int frame, double cpuMilliseconds)> afterFrame;
    // After the game's own quit, while the engine still exists.
    std::function<void()> atQuit;
    // Makes the render backend once the window exists; empty: OpenGL ES.
    std::function<std::unique_ptr<engine::RenderBackend>()> backend;
};

// Opens the window and runs the frame loop until the window closes, `line.frames` frames have
// run, or the screenshot is taken; then the game's own quit. Returns the exit status.
int RunDesktop(const CommandLine& line, const engine::AppSettings& settings,
               const DesktopScene& scene);

// The frame just drawn as a PNG file; from `afterFrame`. False (and an error line) on failure.
bool SaveScreenshot(const std::string& path);
