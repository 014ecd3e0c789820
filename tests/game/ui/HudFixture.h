#pragma once
#include <string>
#include <string_view>

#include "PlayerFixture.h"
#include "engine/core/Log.h"

class BattleWindow;
class LandStripInfo;
class TopDataWindow;
namespace engine::ui {
class Text;
}

// The whole game on a fresh save with the top bar and the deck window open, as the player sees
// them after the start.
class HudFixture : public PlayerFixture {
  protected:
    explicit HudFixture(bool guideDone = true) : PlayerFixture(guideDone) {}
    TopDataWindow& TopBar();
    BattleWindow& Deck();
    // The text of the node at `path` below the window.
    std::string TextAt(const BaseWindow& window, std::string_view path);
    // Shown, and not shrinking away.
    bool IsShownAt(const BaseWindow& window, std::string_view path);
    // Strip `index` of the current world, unlocked and paid for through the model.
    LandStripInfo& UnlockStrip(int index);
    // The window is open now, or the framework said it has no such window: a tap that opens a
    // window of another feature answers either way.
    static bool OpenedOrMissing(const engine::LogCapture& log, const std::string& window);
};
