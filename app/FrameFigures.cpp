/*
 * Sums frame times once the warm-up is over and prints their averages. The renderer's counts are
 * not averaged: each measured frame overwrites them.
 */
#include "FrameFigures.h"

#include <cstdio>

void FrameFigures::Add(int frame, double cpuMilliseconds, double backendMilliseconds) {
    // Frames 1 to 30 are dropped, so a run of 100 averages over 70.
    if (frame <= kWarmUp) return;
    cpuTotal += cpuMilliseconds;
    backendTotal += backendMilliseconds;
    ++measured;
    if (engine::Renderer::Current()) last = engine::Renderer::Current()->LastFrame();
}

void FrameFigures::Print(const std::string& scene, const char* backend) const {
    // Guards the divisions below in a run that ended during warm-up.
    if (measured == 0) return;
    std::printf(
        "scene %s, %s: %d meshes, %.3f ms CPU per frame (%.3f ms of it in the backend) over %d "
        "frames; %d draw calls, %d instances drawn, %lld triangles\n",
        scene.c_str(), backend, last.submitted, cpuTotal / measured, backendTotal / measured,
        measured, last.drawCalls, last.instances, last.triangles);
    std::fflush(stdout);
}
