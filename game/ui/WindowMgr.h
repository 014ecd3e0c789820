#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/WindowOpener.h"
#include "engine/core/TypeName.h"
#include "shell/Singleton.h"
#include "ui/MaskItemView.h"

namespace engine {
class Node;
}
class BaseWindow;

// Makes each window once from its layout "ui/Win_" + name, hidden, under the canvas of its
// layer, and opens and closes windows by name. A window's name is the simple name of its class.
// A window that could not be made is remembered as an empty entry: every later opening or
// closing of it logs "open window fail window is null " + name and does nothing.
class WindowMgr : public Singleton<WindowMgr>, public WindowOpener {
  public:
    WindowMgr();

    // Answers the models' window requests from now on.
    void Init() { Provide(); }
    void Open(const std::string& windowName) override { OpenWindow(windowName); }
    // Forgets every window and mask.
    void Clear();
    // A window object going away is forgotten: asked for again, it is made anew. False when the
    // manager did not hold it (the whole interface is going).
    bool Forget(const BaseWindow& window);

    template <typename T>
    void OpenWindow() {
        OpenWindow(engine::TypeName<T>());
    }
    // Opens a window by name (also one whose class the code does not name).
    void OpenWindow(const std::string& winName);
    template <typename T>
    void CloseWindow() {
        CloseWindow(engine::TypeName<T>());
    }
    void CloseWindow(const std::string& winName);
    // Closes every open window of the group.
    void CloseGroupWindow(int group);
    // The window of that name, made hidden on the first request; nullptr when it cannot be made.
    BaseWindow* GetWindow(const std::string& name);
    // Open windows, not counting the message bar.
    int GetOpenCountWithoutTip() const;
    // A free mask (or a new one) placed directly behind the window; nullptr when the mask piece
    // is missing.
    MaskItemView* GetMaskView(engine::Node& winTR);

    bool IsOpen(const std::string& name) const;
    // The last opened window that still shows and covers the game (a modal one); nullptr for none.
    BaseWindow* TopModalWindow() const;
    // Names of the open windows in the order they were opened.
    const std::vector<std::string>& OpenList() const { return openList; }
    // Every window made so far by name, nullptr for one that could not be made.
    const std::map<std::string, BaseWindow*>& AllList() const { return allList; }
    const std::vector<std::unique_ptr<MaskItemView>>& MaskItemViewList() const {
        return maskItemViewList;
    }

  private:
    // Logs the failure line when the window could not be made.
    BaseWindow* GetUsableWindow(const std::string& name);
    BaseWindow* CreateWindow(const std::string& name);

    std::map<std::string, BaseWindow*> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;
};
