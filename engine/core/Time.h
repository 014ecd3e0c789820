#pragma once

namespace engine {

struct FrameTimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
};

// Frame time as the game reads it. The frame loop advances it once per frame; scaled time
// follows the time scale, unscaled time does not.
class Time {
  public:
    static float DeltaTime() { return state_.deltaTime; }
    static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
    // Seconds of scaled game time since start.
    static double TimeSinceStart() { return state_.time; }
    static double UnscaledTimeSinceStart() { return state_.unscaledTime; }
    static float TimeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
    static long long FrameCount() { return state_.frameCount; }

    // Called by the frame loop at the start of each frame.
    static void Advance(float unscaledSeconds);
    // Back to zero, for a fresh start in the same process.
    static void Reset() { state_ = FrameTimeState{}; }

  private:
    static inline FrameTimeState state_{};
};

inline void Time::Advance(float unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    state_.unscaledDeltaTime = unscaledSeconds;
    state_.deltaTime = unscaledSeconds * state_.timeScale;
    state_.unscaledTime += unscaledSeconds;
    state_.time += state_.deltaTime;
    ++state_.frameCount;
}

}  // namespace engine
