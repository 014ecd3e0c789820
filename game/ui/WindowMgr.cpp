#include "ui/WindowMgr.h"

#include <algorithm>

void WindowMgr::OpenWindow(const std::string& name, int group) {
    if (IsOpen(name)) return;
    openList.push_back(name);
    groups_.push_back({name, group});
}

void WindowMgr::CloseWindow(const std::string& name) {
    std::erase(openList, name);
    std::erase_if(groups_, [&](const OpenEntry& entry) { return entry.name == name; });
}

void WindowMgr::CloseGroupWindow(int group) {
    std::vector<std::string> closing;
    for (const auto& entry : groups_)
        if (entry.group == group) closing.push_back(entry.name);
    for (const auto& name : closing)
        CloseWindow(name);
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

int WindowMgr::GetOpenCountWithoutTip() const {
    return static_cast<int>(
        std::count_if(openList.begin(), openList.end(),
                      [](const std::string& name) { return name != "MsgTipWindow"; }));
}
