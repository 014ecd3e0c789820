/*
 * Drives one row of the world list. The constructor finds the controls by path, hooks both buttons
 * and fills the row; Refresh then redraws whatever depends on the current world, the unlock state
 * and the gold. The click handlers check the state again before acting. Recycle ends the row's
 * use, and clearing info there makes the remaining methods leave everything as it is.
 */
#include "ui/WorldItemView.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ColorMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/Util.h"
#include "ui/WorldWindow.h"

namespace {

constexpr const char* kOwner = "WorldItemView";
constexpr int kPictures = 9;
// A world not bought yet shows its picture dimmed.
constexpr const char* kLockedPicture = "#8A94A3FF";

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

}  // namespace

WorldItemView::WorldItemView(engine::Node* item, WorldInfo* world) : itemGO(item), info(world) {
    imgIcon = Control<engine::ui::Image>(itemGO, "Enable/icon/preview");
    txtNum = Control<engine::ui::Text>(itemGO, "Enable/icon/num/txt");
    txtTitle = Control<engine::ui::Text>(itemGO, "Enable/Title");
    shaUnlock = Control<engine::ui::Image>(itemGO, "Enable/shadow");
    btnUnlock = Control<engine::ui::Button>(itemGO, "Enable/btn_unlock");
    imgUnlock = Control<engine::ui::Image>(itemGO, "Enable/btn_unlock");
    txtCost = Control<engine::ui::Text>(itemGO, "Enable/btn_unlock/Text");
    imgL = Control<engine::ui::Image>(itemGO, "Enable/btn_unlock/L");
    btnSelect = Control<engine::ui::Button>(itemGO, "Enable/btn_select");
    selectedGO = deck::FindChild(itemGO, "Enable/btn_selected", kOwner);
    disableGO = deck::FindChild(itemGO, "unable", kOwner);
    // The listeners hold this object's address, so it must stay in place until Recycle removes
    // them.
    if (btnUnlock) btnUnlock->onClick.AddListener(this, &WorldItemView::TryUnlock);
    if (btnSelect) btnSelect->onClick.AddListener(this, &WorldItemView::OnSelectClick);
    // Comes last, because it fills the controls found above.
    InitView();
}

int WorldItemView::PictureOf(int worldIndex) {
    // The remainder 0 stands for the ninth picture: world 9 gives 9, world 10 gives 1 and world 18
    // gives 9 again.
    int k = worldIndex % kPictures;
    return k == 0 ? kPictures : k;
}

void WorldItemView::InitView() {
    if (!info) return;
    if (imgIcon) imgIcon->SetSprite("UI/world_" + std::to_string(PictureOf(info->worldIndex)));
    Util::SetPlainText(txtNum, std::to_string(info->worldIndex));
    // The line break is the argument for "{0}", so each language decides where its title wraps.
    Util::SetTextFormat(txtTitle, info->refWorld.Desc, {"\n"});
    Util::SetText(Control<engine::ui::Text>(itemGO, "Enable/btn_select/txt"), "Select");
    Util::SetText(Control<engine::ui::Text>(itemGO, "Enable/btn_selected/txt"), "Current");
    // Set explicitly, since a row object from the pool may still be in the state its last user
    // left.
    deck::SetActive(itemGO->Find("Enable"), true);
    deck::SetActive(disableGO, false);
    Refresh();
}

// Must be called again when the gold, the current world or an unlock changes; nothing here listens
// for those changes.
void WorldItemView::Refresh() {
    if (!info) return;
    const bool current = info->worldIndex == WorldMgr::Instance().CurWorldID();
    const bool locked = info->State() == UnlockState::Lock;
    // Travel is offered only for an unlocked world that is not the current one, the same condition
    // OnSelectClick checks.
    if (btnSelect) deck::SetActive(&btnSelect->GetNode(), !current && info->IsUnlocked());
    deck::SetActive(selectedGO, current);
    if (btnUnlock) deck::SetActive(&btnUnlock->GetNode(), locked);
    if (shaUnlock) deck::SetActive(&shaUnlock->GetNode(), locked);
    double cost = info->GetUnlockCost();
    Util::SetPlainText(txtCost, ToolMgr::ACNum(cost, false, 3));
    // The same comparison as in TryUnlock, so the colours promise what a tap will do. Gold exactly
    // equal to the cost is enough.
    const ColorMgr::ButtonColors& colors = ColorMgr::Buy(CurrencyMgr::Instance().Gold() >= cost);
    deck::SetColor(imgL, colors.decoration);
    deck::SetColor(imgUnlock, colors.button);
    deck::SetColor(shaUnlock, colors.shadow);
    // White leaves the picture's own colours unchanged, which also undoes the dimming once the
    // world is unlocked.
    if (imgIcon) imgIcon->color = locked ? ToolMgr::HexToColor(kLockedPicture) : engine::Vec4(1.0f);
}

bool WorldItemView::CheckConrains(int worldIndex) const {
    return info && info->worldIndex == worldIndex;
}

void WorldItemView::TryUnlock() {
    Util::PlayClick();
    // Only a locked world can be bought, so a second tap after a successful purchase does not pay
    // again.
    if (!info || info->State() != UnlockState::Lock) return;
    if (CurrencyMgr::Instance().Gold() >= info->GetUnlockCost()) {
        info->Unlock();
        // The pop goes to the select button, which takes the unlock button's place after the
        // purchase.
        if (btnSelect) deck::PopButton(&btnSelect->GetNode());
    } else
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughMoney);
}

void WorldItemView::OnSelectClick() {
    Util::PlayClick();
    if (!info || !info->IsUnlocked() || info->worldIndex == WorldMgr::Instance().CurWorldID())
        return;
    WindowMgr::Instance().CloseWindow<WorldWindow>();
    // The world itself is not changed here: the message carries the target index to whoever
    // handles the darkening.
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::ChangeWorld, true, info->worldIndex));
}

void WorldItemView::Recycle() {
    // Unhooked before the row goes back to the pool; otherwise its next user's taps would still
    // reach this object.
    if (btnUnlock) btnUnlock->onClick.RemoveListener(this, &WorldItemView::TryUnlock);
    if (btnSelect) btnSelect->onClick.RemoveListener(this, &WorldItemView::OnSelectClick);
    // Clearing the pointers makes a second Recycle harmless: no listener is removed twice and the
    // row is not returned twice.
    btnUnlock = btnSelect = nullptr;
    info = nullptr;
    if (itemGO) ObjectPool::Instance().Recycle(itemGO);
    itemGO = nullptr;
}
