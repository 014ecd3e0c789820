#pragma once
#include <functional>
#include <memory>

#include "CommandLine.h"
#include "engine/render/RenderBackend.h"

// What a window run does besides the frame loop.
struct DesktopScene {
    // Puts the scene together once the engine exists.
    std::function<void()> start;
    // After each drawn frame (counted from 1), with the CPU milliseconds that frame took before
    // it was shown.
    std::function<void(int frame, double cpuMilliseconds)> afterFrame;
    // Makes the render backend once the window exists; empty: OpenGL ES.
    std::function<std::unique_ptr<engine::RenderBackend>()> backend;
};

// Opens the game window and runs the frame loop until the window closes, `line.frames` frames
// have run, or the screenshot is taken; then the game's own quit. Returns the exit status.
int RunDesktop(const CommandLine& line, const DesktopScene& scene);
