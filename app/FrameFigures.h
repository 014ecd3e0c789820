#pragma once
#include <string>

#include "engine/render/Renderer.h"

// Frame figures after a short warm-up: CPU time per frame (and the backend's share of it) and
// what the renderer drew in the last measured frame. Printed, never judged.
struct FrameFigures {
    double cpuTotal = 0, backendTotal = 0;
    int measured = 0;
    engine::RenderStats last;

    void Add(int frame, double cpuMilliseconds, double backendMilliseconds);
    // One line on the standard output: "scene NAME, BACKEND: ...".
    void Print(const std::string& scene, const char* backend) const;

    static constexpr int kWarmUp = 30;
};
