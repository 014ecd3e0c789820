/*
 * Opens a GLFW window with an OpenGL ES context and turns its callbacks into engine input, screen
 * sizes and focus changes. GLFW hands callbacks only the raw window, so From recovers the object
 * from the user pointer that Open stores. PollEvents is where GLFW runs most of these callbacks,
 * and Present ends a frame by swapping buffers. GLFW itself is shared between windows through a
 * count that decides when it starts and stops.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <memory>

#include "engine/app/Display.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/desktop/DesktopTextExchange.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Open raises this once GLFW is running and the destructor lowers it; reaching zero shuts GLFW
// down.
int openWindows = 0;

void OnGlfwError(int code, const char* description) {
    Log::Error("GLFW error " + std::to_string(code) + ": " + description);
}

}  // namespace

// Works only after Open has stored the user pointer, which it does before registering a callback
// that calls this.
DesktopWindow& DesktopWindow::From(GLFWwindow* window) {
    return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
}

bool DesktopWindow::Open(const WindowOptions& options) {
    // GLFW allows this before glfwInit, and set this early it also reports why the start itself
    // failed.
    glfwSetErrorCallback(OnGlfwError);
    if (openWindows == 0 && !glfwInit()) {
        Log::Error("No window: GLFW cannot start (is there a display?)");
        return false;
    }
    ++openWindows;
    // Hints persist from one window to the next, so without the reset an EGL hint left by an
    // earlier Open would apply to this first attempt too.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    window_ =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window_) {
        // Some drivers only offer OpenGL ES through EGL.
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        window_ = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr,
                                   nullptr);
    }
    if (!window_) {
        Log::Error("No window: no OpenGL ES 3.0 context");
        return false;
    }
    glfwMakeContextCurrent(window_);
    glfwSetWindowUserPointer(window_, this);
    // The two sizes can change separately, for example when the window moves to a monitor with
    // another scale, so both callbacks refresh Screen.
    glfwSetFramebufferSizeCallback(window_,
                                   [](GLFWwindow* w, int, int) { From(w).UpdateScreen(); });
    glfwSetWindowSizeCallback(window_, [](GLFWwindow* w, int, int) { From(w).UpdateScreen(); });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
        float px, py;
        From(w).ToPixels(x, y, px, py);
        Input::FeedMouseMove(Vec2(px, py));
    });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        if (button != GLFW_MOUSE_BUTTON_LEFT) return;
        double x, y;
        // The button event carries no position, so the cursor is queried and converted just as for
        // a move.
        glfwGetCursorPos(w, &x, &y);
        float px, py;
        From(w).ToPixels(x, y, px, py);
        if (action == GLFW_PRESS)
            Input::FeedMouseDown(Vec2(px, py));
        else if (action == GLFW_RELEASE)
            Input::FeedMouseUp(Vec2(px, py));
    });
    glfwSetScrollCallback(
        window_, [](GLFWwindow*, double, double dy) { Input::FeedScroll(static_cast<float>(dy)); });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
        From(w).focused_ = focused == GLFW_TRUE;
        From(w).SendFocus();
    });
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
        From(w).iconified_ = iconified == GLFW_TRUE;
        From(w).SendFocus();
    });
    // Typed text arrives here as code points, after keyboard layout and modifiers are applied. The
    // key callback below handles only editing keys and shortcuts, so a letter isn't fed twice.
    glfwSetCharCallback(window_, [](GLFWwindow*, unsigned int codepoint) {
        Input::FeedText(EncodeUtf8(std::u32string(1, static_cast<char32_t>(codepoint))));
    });
    glfwSetKeyCallback(window_, [](GLFWwindow*, int key, int, int action, int mods) {
        if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
        if (key == GLFW_KEY_BACKSPACE) Input::FeedKey(Key::Backspace);
        if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) Input::FeedKey(Key::Enter);
        if (key == GLFW_KEY_ESCAPE) Input::FeedKey(Key::Escape);
        // Ctrl+V, Cmd+V (the super modifier) and Shift+Insert all count as paste; holding the keys
        // repeats it.
        bool paste = (key == GLFW_KEY_V && (mods & (GLFW_MOD_CONTROL | GLFW_MOD_SUPER))) ||
                     (key == GLFW_KEY_INSERT && (mods & GLFW_MOD_SHIFT));
        if (paste) Input::FeedKey(Key::Paste);
    });
    TextExchange::Install(std::make_unique<DesktopTextExchange>(window_));
    DeviceLanguage::SetSource(&DeviceLanguage::FromEnvironment);
    // The size callbacks report only changes, so the first size has to be set by hand.
    UpdateScreen();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("Window open: ") + (version ? version : "unknown GL") + ", GLFW " +
              glfwGetVersionString());
    return true;
}

DesktopWindow::~DesktopWindow() {
    if (window_) {
        // The exchange holds this window's raw pointer, so it is uninstalled before the window is
        // destroyed.
        TextExchange::Install(nullptr);
        glfwDestroyWindow(window_);
    }
    if (openWindows > 0 && --openWindows == 0) glfwTerminate();
}

void DesktopWindow::UpdateScreen() {
    int width, height, windowWidth, windowHeight;
    glfwGetFramebufferSize(window_, &width, &height);
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    // A framebuffer 780 wide in a window 390 wide gives a pixel ratio of 2. A window width of zero
    // falls back to 1 instead of dividing by zero.
    Screen::Set(width, height, windowWidth > 0 ? static_cast<float>(width) / windowWidth : 1.0f);
}

// Scales each axis by framebuffer size over window size and flips y. In a 390x845 window with a
// 780x1690 framebuffer, (100, 45) becomes x = 100 * 2 = 200 and y = (845 - 45) * 2 = 1600.
void DesktopWindow::ToPixels(double x, double y, float& px, float& py) const {
    int windowWidth, windowHeight;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    double sx = windowWidth > 0 ? static_cast<double>(Screen::Width()) / windowWidth : 1.0;
    double sy = windowHeight > 0 ? static_cast<double>(Screen::Height()) / windowHeight : 1.0;
    px = static_cast<float>(x * sx);
    py = static_cast<float>((windowHeight - y) * sy);
}

void DesktopWindow::SendFocus() {
    // Minimising usually takes the focus too: the game hears one change, not two.
    bool active = focused_ && !iconified_;
    // If the focus goes first and the minimising follows, the second event computes false again
    // and stops here. active_ is updated even with no engine attached, so an engine attached later
    // isn't told of earlier changes.
    if (active == active_) return;
    active_ = active;
    if (engine_) engine_->SetFocus(active);
}

void DesktopWindow::PollEvents() {
    glfwPollEvents();
}

bool DesktopWindow::CloseRequested() const {
    // A window that failed to open counts as closed, so a loop waiting on this ends.
    return !window_ || glfwWindowShouldClose(window_);
}

void DesktopWindow::Present() {
    if (!window_) return;
    // The interval is passed on only when it changes. swapInterval_ starts at -1, so the first
    // Present applies any other setting; GLFW needs the context current for this, which Open took
    // care of.
    if (Display::SwapInterval() != swapInterval_) {
        swapInterval_ = Display::SwapInterval();
        glfwSwapInterval(swapInterval_);
    }
    glfwSwapBuffers(window_);
}

}  // namespace engine
