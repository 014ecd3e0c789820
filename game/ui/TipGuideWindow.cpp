/*
 * Shows a hint with a title and a button that either leads to another window or just closes this
 * one. A table indexed by the hint's type supplies both, read once when the window is filled and
 * again on the tap.
 */
#include "ui/TipGuideWindow.h"

#include <iterator>

namespace {

// By TipGuideType: the window's title and the window its button opens (none: it only closes).
struct GuideTarget {
    const char* title;
    const char* window;
};
// The rows must stay in the order of the TipGuideType values, since the number itself is the
// index; a new type needs its row at the same place.
constexpr GuideTarget kTargets[] = {
    {"Upgrade", nullptr},           // Upgrade
    {"Research", "UpgradeWindow"},  // Research
    {"Achievements", nullptr},      // Achievement
    {"Missions", nullptr},          // Mission
    {"Upgrade", nullptr},           // Farm
    {"Shop", "ShopWindow"},         // Shop
    {"TREASURE CHEST!", nullptr},   // GoldItem
    {"Lucky Spin", "SpinWindow"},   // Spin
};

const GuideTarget& TargetOf(TipGuideType type) {
    auto index = static_cast<size_t>(type);
    // A value outside the table gets the first row, so an unknown hint reads Upgrade and opens
    // nothing. A negative value turns into a huge size_t and ends up there too.
    return index < std::size(kTargets) ? kTargets[index] : kTargets[0];
}

}  // namespace

void TipGuideWindow::InitCtrl() {
    TipWindow::InitCtrl();
    txtDesc = FindCtrl<engine::ui::Text>("Root/BG/txtDesc");
}

void TipGuideWindow::OpenWindow(TipInfo* info) {
    if (info && info->tipType != TipType::Guide) {
        engine::Log::Error("TipGuideWindow: a gift is no hint");
        info->Recycle();
        return;
    }
    if (!Take(info, "tipGuideInfo cant be null")) return;
    auto* guide = static_cast<TipGuideInfo*>(info);
    const GuideTarget& target = TargetOf(guide->tipGuide);
    Util::SetText(txtTitle, target.title);
    Util::SetText(txtDesc, guide->refTipGuide.Desc);
    // The label tells what the tap will do: Go for Lucky Spin, which has a window, and OK for
    // Missions, which has none.
    Util::SetText(txtBtn, target.window ? "Go" : "OK");
    SetIcon(guide->GetIconStr(false, 0));
    WindowMgr::Instance().OpenWindow<TipGuideWindow>();
}

void TipGuideWindow::OnBtnOK() {
    Util::PlayClick();
    const char* window = nullptr;
    // The cast holds because OpenWindow takes in only tips of type Guide.
    if (auto* guide = static_cast<TipGuideInfo*>(tipInfo))
        window = TargetOf(guide->tipGuide).window;
    // The target was read beforehand, so nothing here needs the tip once the window is closing,
    // and the next window opens after this one has been told to close.
    CloseWindow();
    if (window) WindowMgr::Instance().OpenWindow(window);
}
