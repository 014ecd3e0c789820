/*
 * Shows the achievements in a recycling list and pops up a panel when one is collected. InitCtrl
 * binds the controls and gives the list its row factory and fill callback; each opening then takes
 * a fresh data list and refills the cells. FillRow pairs every row node with one AchievementView,
 * whose collect callback leads to ShowComplete. While the window is open, a bus message refreshes
 * the visible rows.
 */
#include "ui/AchievementWindow.h"

#include "engine/core/Culture.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/AchievementMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/PopInOut.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kListPath = "Root/BG/list";
constexpr const char* kRowPath = "Root/BG/list/content/achievement";

}  // namespace

AchievementWindow::AchievementWindow() = default;
AchievementWindow::~AchievementWindow() = default;

void AchievementWindow::InitCtrl() {
    bgTrans = GetNode().Find("Root/BG");
    // FindCtrl logs a missing control by itself; a plain Find does not, so the warning is written
    // out here.
    if (!bgTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    list = FindCtrl<engine::ui::RecyclingList>(kListPath);
    viewPrefab = GetNode().Find(kRowPath);
    // The row inside the window is only a pattern and stays hidden; the visible rows are
    // instantiated from the layout at the same path.
    deck::SetActive(viewPrefab, false);
    completeGO = GetNode().Find("Root/Complete");
    if (!completeGO) engine::Log::Warning(GetNode().Name() + " has no control at Root/Complete");
    txtComplete = FindCtrl<engine::ui::Text>("Root/Complete/BG/txt");
    btnOK = FindCtrl<engine::ui::Button>("Root/Complete/BG/btnOK");
    if (!list) return;
    auto layout = LocalAssetMgr::Instance().Load_UI(WindowName());
    // The layout is captured by copy because the list calls the factory after InitCtrl has
    // returned.
    list->SetRowFactory([layout](engine::Node* content) -> engine::Node* {
        return layout ? layout->InstantiatePart(kRowPath, content) : nullptr;
    });
    list->SetRowCallback([this](engine::Node* row, int position) { FillRow(row, position); });
}

void AchievementWindow::OnPreOpen() {
    if (bgTrans) bgTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    PopInOut::Set(completeGO, false, false);
    // Must be set before the list is counted and refilled, since FillRow looks its entries up
    // here. The window does not own the achievements.
    dataList = AchievementMgr::Instance().GetDataList();
    if (!list) return;
    list->SetTotalCount(static_cast<int>(dataList.size()));
    list->RefillCells();
}

void AchievementWindow::FillRow(engine::Node* row, int position) {
    auto& view = views_[row];
    // Rows are reused while scrolling, so the view is made on the first fill and kept; a new one
    // each time would add another click listener to the button.
    if (!view)
        view = std::make_unique<AchievementView>(
            row, [this](AchievementData& data) { ShowComplete(data); });
    // List positions start at 1. With three achievements, position 1 gives index 0 and position 3
    // gives index 2, while 0 or 4 fall outside and pass null to the view.
    int index = position - 1;
    view->SetData(index >= 0 && index < static_cast<int>(dataList.size()) ? dataList[index]
                                                                          : nullptr);
}

void AchievementWindow::ShowComplete(AchievementData& data) {
    Util::SetTextFormat(txtComplete, "Reward: Aircraft carrier {0} profit x{1}",
                        {std::to_string(data.worldIndex),
                         engine::culture::FormatFloat(data.refAchievement.Profit)});
    SoundMgr::Instance().PlaySound("unlock");
    PopInOut::Set(completeGO, true);
    // The view has completed the achievement before calling here, so the refresh picks up its new
    // state.
    if (list) list->RefreshCells();
}

AchievementView* AchievementWindow::ShownView(int index) const {
    if (!list) return nullptr;
    // A row counts only once FillRow has made its view; otherwise the search goes on and ends in
    // nullptr.
    for (const auto& [row, shown] : list->ShownRows())
        if (shown == index)
            if (auto it = views_.find(row); it != views_.end()) return it->second.get();
    return nullptr;
}

bool AchievementWindow::CompleteShown() const {
    return PopInOut::IsShown(completeGO);
}

void AchievementWindow::InitMsg() {
    Buttons(true);
    Send::RegisterMsg(SendType::AchievementCanComplete, this, &AchievementWindow::Changed);
}

void AchievementWindow::ClearMsg() {
    Buttons(false);
    Send::UnregisterMsg(SendType::AchievementCanComplete, this, &AchievementWindow::Changed);
}

void AchievementWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &AchievementWindow::OnBtnClose}, {btnOK, &AchievementWindow::OnOK}});
}

// A departure while the window is open moves the counts on.
void AchievementWindow::Changed(const Args&) {
    if (list) list->RefreshCells();
}

void AchievementWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}

void AchievementWindow::OnOK() {
    Util::PlayClick();
    // Closes just the panel; the window stays open on the list.
    PopInOut::Set(completeGO, false);
    ADMgr::Instance().CheckShowInterAD();
}
