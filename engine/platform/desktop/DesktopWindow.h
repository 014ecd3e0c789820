#pragma once
#include <string>

struct GLFWwindow;

namespace engine {

class Engine;

struct WindowOptions {
    // Phone-shaped by default: 9:19.5.
    int width = 390;
    int height = 845;
    std::string title;
};

// The game window on the desktop: an OpenGL ES 3.0 context, mouse and wheel into Input, its
// size into Screen, focus changes into the engine. The window is active while it has the focus
// and is not minimised; the engine hears each change of that once.
class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False (and an error line) when there is no display or no suitable context.
    bool Open(const WindowOptions& options);
    // Focus events go to this engine from now on (nullptr: nowhere).
    void Attach(Engine* engine) { engine_ = engine; }

    void PollEvents();
    bool CloseRequested() const;
    // Shows the frame just drawn.
    void Present();

  private:
    static DesktopWindow& From(GLFWwindow* window);
    void UpdateScreen();
    void SendFocus();
    // Window coordinates (origin top left) to pixels with the origin at the bottom left.
    void ToPixels(double x, double y, float& px, float& py) const;

    GLFWwindow* window_ = nullptr;
    Engine* engine_ = nullptr;
    int swapInterval_ = -1;
    // A new window has the focus.
    bool focused_ = true;
    bool iconified_ = false;
    bool active_ = true;
};

}  // namespace engine
