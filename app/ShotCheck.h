#pragma once
#include <functional>
#include <string>

// A screenshot test's run in the window. Once the scene has settled (and, when asked, shows what
// the test looks for), the scene is held still, then a screenshot and where things are (the
// probes, JSON) are written and "ready for input" goes to the standard output; the test then
// gives real input through the window system. When that input has arrived and the scene has
// settled again, a second screenshot and the probes, and the run ends.
struct ShotCheck {
    std::string before, after, probes;  // files; no `before`, no check
    std::function<std::string()> probe;
    // The scene shows what the test looks for; empty: at once.
    std::function<bool()> ready;
    // Called once when ready: stops the scene's own changes; the shot follows `holdFrames` later,
    // once the scene is ready again.
    std::function<void()> hold;
    int holdFrames = 0;
    // The test's input has come (asked after every frame).
    std::function<bool()> inputArrived;
    int afterFrames = 20;
    // How long to wait for the scene to be ready, then for the input.
    int readyFrames = 60 * 60;
    int inputFrames = 60 * 120;
    const char* program = "flightdeck";

    bool Active() const { return !before.empty(); }
    // After each drawn frame (counted from 1); false ends the run.
    bool AfterFrame(int frame);
    bool Failed() const { return failed_; }

  private:
    bool Fail(const char* why);
    void WriteProbes(const char* suffix) const;

    static constexpr int kSettled = 60;
    bool failed_ = false;
    int heldAt_ = 0, shotAt_ = 0, inputAt_ = 0;
};
