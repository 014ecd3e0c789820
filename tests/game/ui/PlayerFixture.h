#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Math.h"
#include "support/GameFixture.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine
class BaseWindow;

// The whole game, driven as a player drives it: taps on what the screen shows, through the
// input, and what the player then sees and hears.
class PlayerFixture : public GameFixture {
  protected:
    explicit PlayerFixture(bool guideDone = true);

    // Frames for `seconds`: the windows finish opening, the interface is laid out.
    void Settle(float seconds = 0.4f);
    // A press and release in the middle of the node's rectangle on the screen; then Settle.
    void TapOn(engine::Node* node);
    // A press and release where the main camera shows the scene point; then Settle.
    void TapWorld(const engine::Vec3& point);
    // The node at `path` below the window, with a test failure when there is none.
    engine::Node* NodeOf(const BaseWindow& window, std::string_view path);
    void Tap(const BaseWindow& window, std::string_view path) { TapOn(NodeOf(window, path)); }
    // The texts of the window that are shown now and say something.
    std::vector<engine::ui::Text*> VisibleTexts(const BaseWindow& window);

    engine::NullAudioBackend& Recorder() { return *engine::Audio::Recorder(); }
    // Starts of the clip "Sound/<name>" since the fixture began or the last ClearSounds.
    int Plays(const std::string& name) const;
    int Haptics() const;
    void ClearSounds() { engine::Audio::Recorder()->ClearCalls(); }

  private:
    void TapPixel(engine::Vec2 pixel);
};
