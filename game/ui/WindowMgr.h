#pragma once
#include <string>
#include <vector>

#include "economy/WindowOpener.h"
#include "shell/Singleton.h"

// Opens and closes the game's windows by name. It keeps the list of open windows and their groups;
// no window has a layout, a layer or an animation.
class WindowMgr : public Singleton<WindowMgr>, public WindowOpener {
  public:
    // Answers the models' window requests from now on.
    void Init() { Provide(); }
    void OpenWindow(const std::string& name, int group = 0);
    void Open(const std::string& windowName) override { OpenWindow(windowName); }
    void CloseWindow(const std::string& name);
    void CloseGroupWindow(int group);
    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& OpenList() const { return openList; }
    // Open windows, not counting the self-closing message window.
    int GetOpenCountWithoutTip() const;

  private:
    struct OpenEntry {
        std::string name;
        int group;
    };
    std::vector<std::string> openList;
    std::vector<OpenEntry> groups_;
};
