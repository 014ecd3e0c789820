#pragma once

namespace engine {

// The one haptic the game uses: a light tap (a short vibration in the browser where the device
// has one; nothing on the desktop).
class Haptics {
  public:
    static void LightTap();
};

}  // namespace engine
