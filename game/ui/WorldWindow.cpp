/*
 * Fills a window with one pooled row per world plus a closing empty slot, and pops it in and out
 * by scaling its root. OnPreOpen builds the rows or refreshes the kept ones, OnOpen starts the
 * pop, and OnCloseClick reverses it before the window closes. The choice between building and
 * refreshing rests on viewList: InitView builds when it is empty, so clearing it is how a reset
 * gets the new worlds listed. Gold, unlock and new-world messages are taken in InitMsg and dropped
 * in ClearMsg, while the reset message is held from InitCtrl to DestroyUI.
 */
#include "ui/WorldWindow.h"

#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scene/CameraMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/Util.h"

namespace {
constexpr const char* kRowGroup = "UI";
constexpr const char* kRowName = "WorldOption";
}  // namespace

WorldWindow::WorldWindow() = default;

WorldWindow::~WorldWindow() {
    // Covers a window destroyed without DestroyUI, which lowers the flag so that the handler is
    // not removed twice. Send is asked for first because it may already be gone at shutdown.
    if (listening_ && Send::Exists())
        Send::UnregisterMsg(SendType::ResetFinishInit, this, &WorldWindow::ResetFinishInit);
}

void WorldWindow::InitCtrl() {
    root = GetNode().Find("Root");
    if (!root) engine::Log::Warning(GetNode().Name() + " has no control at Root");
    bgTrans = GetNode().Find("Root/outline");
    btnClose = FindCtrl<engine::ui::Button>("Root/outline/closeBtn");
    viewRect = FindCtrl<engine::ui::RectTransform>("Root/outline/BG/Options/OptionRoot");
    viewRoot = viewRect ? &viewRect->GetNode() : nullptr;
    // Heard while the window is closed too: a reset happens with the list out of sight.
    Send::RegisterMsg(SendType::ResetFinishInit, this, &WorldWindow::ResetFinishInit);
    listening_ = true;
}

void WorldWindow::DestroyUI() {
    if (listening_ && Send::Exists())
        Send::UnregisterMsg(SendType::ResetFinishInit, this, &WorldWindow::ResetFinishInit);
    listening_ = false;
    viewList.clear();
}

void WorldWindow::OnPreOpen() {
    closing_ = false;
    if (bgTrans) bgTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    InitView();
}

void WorldWindow::OnOpen() {
    if (!root) return;
    root->SetLocalScale(0.0f);
    ScaleRoot(1.0f, nullptr);
}

void WorldWindow::ScaleRoot(float to, std::function<void()> done) {
    // Ends a pop still under way, so that an opening and a closing tween do not both drive the
    // root's scale.
    engine::Tweens::KillAll(root);
    // Unscaled, so the pop still runs while the game's time scale is 0.
    auto tween = engine::Tweens::Scale(*root, to, kPopSeconds).SetUnscaled();
    if (done) tween.OnComplete(std::move(done));
}

void WorldWindow::InitMsg() {
    ListenButtons(this, true, {{btnClose, &WorldWindow::OnCloseClick}});
    Send::RegisterMsg(SendType::GoldChange, this, &WorldWindow::GoldChange);
    Send::RegisterMsg(SendType::WorldUnlock, this, &WorldWindow::WorldUnlock);
    Send::RegisterMsg(SendType::IncreaseWorld, this, &WorldWindow::RefreshWorldUI);
}

void WorldWindow::ClearMsg() {
    ListenButtons(this, false, {{btnClose, &WorldWindow::OnCloseClick}});
    Send::UnregisterMsg(SendType::GoldChange, this, &WorldWindow::GoldChange);
    Send::UnregisterMsg(SendType::WorldUnlock, this, &WorldWindow::WorldUnlock);
    Send::UnregisterMsg(SendType::IncreaseWorld, this, &WorldWindow::RefreshWorldUI);
}

void WorldWindow::InitView() {
    if (!viewRoot) return;
    // Rows kept from an earlier opening are updated in place; building again would list each world
    // twice.
    if (!viewList.empty()) {
        Refresh();
        return;
    }
    for (const auto& [index, world] : WorldMgr::Instance().WorldDic())
        AddRow(world.get());
    SizeList();
    emptyTrans = ObjectPool::Instance().Get(kRowGroup, kRowName, viewRoot, true);
    if (emptyTrans) {
        // The closing slot keeps its authored look: the cover over an empty row.
        emptyTrans->SetLocalScale(1.0f);
        if (engine::Node* cover = emptyTrans->Find("unable")) cover->SetActive(true);
        if (engine::Node* content = emptyTrans->Find("Enable")) content->SetActive(false);
    }
}

void WorldWindow::AddRow(WorldInfo* world) {
    engine::Node* row = ObjectPool::Instance().Get(kRowGroup, kRowName, viewRoot, true);
    if (!row) return;
    row->SetLocalScale(1.0f);
    viewList.push_back(std::make_unique<WorldItemView>(row, world));
}

void WorldWindow::SizeList() {
    if (!viewRect) return;
    // One more than the worlds, for the closing slot: 3 worlds give 4 * 230 + 20 = 940.
    float rows = static_cast<float>(WorldMgr::Instance().WorldDic().size() + 1);
    viewRect->sizeDelta.y = rows * ROW_PITCH + LIST_PADDING;
}

void WorldWindow::Refresh() {
    for (auto& view : viewList)
        view->Refresh();
}

void WorldWindow::RefreshWorldUI(const Args& /*objs*/) {
    const auto& worlds = WorldMgr::Instance().WorldDic();
    if (viewList.size() >= worlds.size()) return;
    for (const auto& [index, world] : worlds)
        if (!CheckContains(index)) AddRow(world.get());
    SizeList();
    // The slot goes just past the rows: with 4 rows at 0 to 3 it moves to index 4.
    if (emptyTrans) emptyTrans->SetSiblingIndex(static_cast<int>(viewList.size()));
}

bool WorldWindow::CheckContains(int worldIndex) const {
    for (const auto& view : viewList)
        if (view->CheckConrains(worldIndex)) return true;
    return false;
}

void WorldWindow::GoldChange(const Args& /*args*/) {
    Refresh();
}

void WorldWindow::WorldUnlock(const Args& /*args*/) {
    Refresh();
}

void WorldWindow::ResetFinishInit(const Args& /*args*/) {
    ClearRows();
    // When closed, the emptied viewList is enough: the next OnPreOpen builds the rows afresh.
    if (HasOpen()) InitView();
}

void WorldWindow::ClearRows() {
    // Each view hands its row back before viewList.clear() destroys the view, and the last row
    // goes first.
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it)
        (*it)->Recycle();
    viewList.clear();
    if (emptyTrans) ObjectPool::Instance().Recycle(emptyTrans);
    emptyTrans = nullptr;
}

void WorldWindow::OnCloseClick() {
    Util::PlayClick();
    if (closing_) return;
    if (!root) {
        CloseWindow();
        return;
    }
    // Holds until the next OnPreOpen, so further clicks during the pop do not start a second
    // close.
    closing_ = true;
    ScaleRoot(0.0f, [this] { CloseWindow(); });
}
