#pragma once
#include "engine/services/TextExchange.h"

struct GLFWwindow;

namespace engine {

// The desktop's clipboard is the window system's; offered files go into the save folder.
class DesktopTextExchange : public TextExchange {
  public:
    explicit DesktopTextExchange(GLFWwindow* window) : window_(window) {}
    bool SetClipboard(const std::string& text) override;
    std::string GetClipboard() override;

  private:
    GLFWwindow* window_;
};

}  // namespace engine
