#pragma once
#include <string>
#include <vector>

#include "shell/Singleton.h"

// Opens and closes the game's windows by name. For now it keeps the list of open windows and their
// groups; layouts, layers and animations come with the window framework.
class WindowMgr : public Singleton<WindowMgr> {
  public:
    void Init() {}
    void OpenWindow(const std::string& name, int group = 0);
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
