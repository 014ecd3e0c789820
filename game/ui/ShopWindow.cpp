/*
 * Builds the shop's groups once from a table of places and passes each window event on to them.
 * Opening refreshes the rows before they are seen, messages refresh them while it listens, and
 * closing drops their items.
 */
#include "ui/ShopWindow.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/ListenMessages.h"

namespace {

constexpr const char* kGroups = "Root/Scroll/groups";

struct GroupPlace {
    const char* name;
    ShopItemType type;
};
constexpr GroupPlace kGroupPlaces[] = {{"TimeWarp", ShopItemType::TimeWarp},
                                       {"Boost", ShopItemType::Boost}};

}  // namespace

// The same table attaches and detaches, so a message added here is also released in ClearMsg.
const std::pair<SendType, ShopWindow::Handler> ShopWindow::kHandlers[] = {
    {SendType::UseItemChange, &ShopWindow::RefreshGroups},
    {SendType::UnLockItemSuccess, &ShopWindow::RefreshGroups},
    {SendType::DiamondChange, &ShopWindow::RefreshGroups},
    {SendType::RefreshWorld, &ShopWindow::RefreshGroups},
};

void ShopWindow::InitCtrl() {
    content = FindCtrl<engine::ui::RectTransform>(kGroups);
    for (const GroupPlace& place : kGroupPlaces) {
        std::string path = std::string(kGroups) + "/" + place.name;
        engine::Node* node = GetNode().Find(path);
        // A missing group is logged and skipped, and the others still work.
        if (!node) {
            engine::Log::Warning(GetNode().Name() + " has no control at " + path);
            continue;
        }
        // The path that found the node also serves the group as its path in the layout, from which
        // it copies rows.
        groups.push_back(std::make_unique<ShopGroupView>(*node, place.type, path));
    }
}

void ShopWindow::OnPreOpen() {
    // Brings the list back to its starting position after earlier scrolling.
    if (content) content->SetAnchoredPosition(engine::Vec2(0.0f));
    for (auto& group : groups)
        group->Refresh();
    Send::SendMsg(SendType::ShowTopClose, Args::Of(WindowName()));
}

void ShopWindow::InitMsg() {
    for (auto& group : groups)
        group->Listen(true);
    ListenMessages(this, true, kHandlers);
}

void ShopWindow::ClearMsg() {
    for (auto& group : groups)
        group->Listen(false);
    ListenMessages(this, false, kHandlers);
}

void ShopWindow::OnClose() {
    for (auto& group : groups)
        group->Clear();
    BaseWindow::OnClose();
}

void ShopWindow::RefreshGroups(const Args&) {
    for (auto& group : groups)
        group->Refresh();
}
