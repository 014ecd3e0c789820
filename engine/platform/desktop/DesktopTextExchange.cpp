/*
 * Passes clipboard text between the engine and GLFW through the window given at construction.
 */
#include "engine/platform/desktop/DesktopTextExchange.h"

#include <GLFW/glfw3.h>

namespace engine {

bool DesktopTextExchange::SetClipboard(const std::string& text) {
    glfwSetClipboardString(window_, text.c_str());
    return true;
}

std::string DesktopTextExchange::GetClipboard() {
    const char* text = glfwGetClipboardString(window_);
    // GLFW returns null when the clipboard is empty or holds no text, and a std::string must not
    // be built from null.
    return text ? text : "";
}

}  // namespace engine
