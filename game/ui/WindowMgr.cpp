/*
 * Keeps the windows by name and tracks which are open. A request goes through GetWindow, which
 * makes the window on first use, and then to the window's own DoOpen or DoClose. allList holds
 * plain pointers to objects living in the scene, so a window that goes away has to be taken out
 * through Forget. openList holds names in opening order, and the masks are pooled and reused.
 */
#include "ui/WindowMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "shell/LocalAssetMgr.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowComponents.h"
#include "ui/WindowInfo.h"

WindowMgr::WindowMgr() {
    RegisterWindowComponents();
}

// Only the bookkeeping is emptied; the window nodes themselves are not destroyed here.
void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

bool WindowMgr::Forget(const BaseWindow& window) {
    auto entry = allList.find(window.WindowName());
    // Compares the object, not just the name: an instance that CreateWindow rejects must not
    // remove the entry of another window with the same class name.
    if (entry == allList.end() || entry->second != &window) return false;
    allList.erase(entry);
    std::erase(openList, window.WindowName());
    return true;
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    // Entered before the window is made, so that a window asking for itself while it is being
    // made gets nothing instead of a second copy.
    auto [entry, isNew] = allList.try_emplace(name, nullptr);
    if (!isNew) return entry->second;
    BaseWindow* window = CreateWindow(name);
    // Looked up by name again, because the iterator would dangle if the entry had been erased
    // while the window was being made.
    allList[name] = window;
    return window;
}

BaseWindow* WindowMgr::CreateWindow(const std::string& name) {
    auto layout = LocalAssetMgr::Instance().Load_UI(name);
    if (!layout) {
        engine::Log::Error("无法获得窗口" + name + "资源！");
        return nullptr;
    }
    UIRootTwoD& root = UIRootTwoD::Instance();
    engine::Node* node = layout->Instantiate(&root.GetNode());
    node->SetName("Win_" + name);
    node->SetActive(false);
    auto* window = node->GetComponent<BaseWindow>();
    // GetComponent accepts any BaseWindow, so the name check catches a layout that carries the
    // wrong window class.
    if (!window || window->WindowName() != name) {
        engine::Log::Error("预制上没有挂对应的脚本:" + name);
        node->Destroy();
        return nullptr;
    }
    // The layer is known only now, from the WindowInfo that came with the layout; until here the
    // node hangs directly under the root.
    root.SortWindow(*node, window->windowInfo().windowType);
    return window;
}

BaseWindow* WindowMgr::GetUsableWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) engine::Log::Error("open window fail window is null " + name);
    return window;
}

void WindowMgr::OpenWindow(const std::string& winName) {
    BaseWindow* window = GetUsableWindow(winName);
    if (!window || window->HasOpen()) return;
    // Listed before DoOpen, so code run by the opening already sees this window as open. The
    // HasOpen test above keeps a second request from listing it twice.
    openList.push_back(winName);
    window->GetNode().SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& winName) {
    BaseWindow* window = GetUsableWindow(winName);
    if (!window || !window->HasOpen()) return;
    std::erase(openList, winName);
    window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // A copy: each closing takes its name off the open list.
    const std::vector<std::string> open = openList;
    for (const auto& name : open) {
        // Looks the name up without GetWindow, so that closing never makes a window; one forgotten
        // during an earlier closing is skipped.
        auto entry = allList.find(name);
        BaseWindow* window = entry == allList.end() ? nullptr : entry->second;
        if (window && window->windowInfo().group == group) window->CloseWindow();
    }
}

int WindowMgr::GetOpenCountWithoutTip() const {
    int count = static_cast<int>(openList.size());
    // With a shop and the message bar open the list has two names and the result is 1.
    return IsOpen(engine::TypeName<MsgTipWindow>()) ? count - 1 : count;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

BaseWindow* WindowMgr::TopModalWindow() const {
    // Walks from the newest name back, so of two open modal windows the one opened later is
    // returned.
    for (auto name = openList.rbegin(); name != openList.rend(); ++name) {
        auto made = allList.find(*name);
        BaseWindow* window = made == allList.end() ? nullptr : made->second;
        if (window && window->HasOpen() && window->windowInfo().windowType == WindowType::Modal)
            return window;
    }
    return nullptr;
}

MaskItemView* WindowMgr::GetMaskView(engine::Node& winTR) {
    // A mask in state None is free. Views are added only when none is free, so the list grows to
    // the largest number in use at once.
    auto free = std::find_if(maskItemViewList.begin(), maskItemViewList.end(),
                             [](const auto& view) { return view->State == UIMaskState::None; });
    MaskItemView* view = nullptr;
    if (free != maskItemViewList.end()) {
        view = free->get();
    } else {
        auto piece = LocalAssetMgr::Instance().Load_UIPrefab("WindowMask");
        if (!piece) return nullptr;
        // The list owns the view through a unique_ptr, so the returned pointer stays valid when
        // the vector grows.
        view = maskItemViewList
                   .emplace_back(std::make_unique<MaskItemView>(
                       *piece->Instantiate(&UIRootTwoD::Instance().GetNode())))
                   .get();
    }
    view->SetData(winTR);
    return view;
}
