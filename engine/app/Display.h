#pragma once

namespace engine {

// Process-wide display settings; the window backend applies them.
class Display {
  public:
    static void SetKeepScreenOn(bool on) { keepScreenOn_ = on; }
    static bool KeepScreenOn() { return keepScreenOn_; }
    // Refreshes per frame: 1 is vertical sync at every refresh, 0 is none.
    static void SetSwapInterval(int interval) { swapInterval_ = interval; }
    static int SwapInterval() { return swapInterval_; }

  private:
    static inline bool keepScreenOn_ = false;
    static inline int swapInterval_ = 1;
};

}  // namespace engine
