#pragma once

namespace engine {

class Engine;

// The page's canvas as the game's screen: a WebGL2 context, the drawing size following the
// canvas's size on the page times the device pixel ratio, mouse, wheel and touches into Input,
// and the page being hidden or shown into the engine's focus. Touches come from the page's own
// touch events (each one a finger with its phase), never as emulated mouse clicks.
class WebCanvas {
  public:
    // False (and an error line) when the browser has no WebGL2.
    bool Open(const char* selector = "#canvas");
    void Attach(Engine* engine) { engine_ = engine; }
    Engine* AttachedEngine() const { return engine_; }
    // Follows size changes of the page; call once per frame.
    void UpdateSize();
    const char* Selector() const { return selector_; }

  private:
    const char* selector_ = "#canvas";
    Engine* engine_ = nullptr;
    double cssWidth_ = 0, cssHeight_ = 0, ratio_ = 0;
};

}  // namespace engine
