/*
 * Keeps a pool of button views under one panel and lends a free one to each tip that arrives by
 * message. Bind must come first, since it supplies the panel that new buttons are made under;
 * SetData and ClearData then switch listening for the proxy and its views together. A view counts
 * as free by its isShow flag, and the same flag drives the panel's height.
 */
#include "ui/TipPanelProxy.h"

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "rewards/TipInfo.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/TipBtnView.h"

TipPanelProxy::TipPanelProxy() = default;
TipPanelProxy::~TipPanelProxy() = default;

void TipPanelProxy::Bind(engine::Node* panel) {
    itemGO = panel;
    if (!panel) return;
    rect = panel->GetComponent<engine::ui::RectTransform>();
    grid = panel->GetComponent<engine::ui::GridLayoutGroup>();
    tipTemplate = panel->Find("tip");
    if (tipTemplate) {
        tipTemplate->SetActive(false);
        viewList.push_back(std::make_unique<TipBtnView>(*tipTemplate, *this));
    }
}

void TipPanelProxy::SetData() {
    Resize();
    if (listening_) return;
    listening_ = true;
    Send::RegisterMsg(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
    for (auto& view : viewList)
        view->Listen(true);
}

void TipPanelProxy::ClearData() {
    if (!listening_) return;
    listening_ = false;
    Send::UnregisterMsg(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
    for (auto& view : viewList)
        view->Listen(false);
}

// Reuses the first view that is not showing, and only then makes a new one. A button made while
// the panel is listening must be told so here, because SetData has already gone through the list.
TipBtnView* TipPanelProxy::FreeView() {
    for (auto& view : viewList)
        if (!view->isShow) return view.get();
    if (!itemGO) return nullptr;
    auto prefab = LocalAssetMgr::Instance().Load_UIPrefab(BUTTON_PREFAB);
    engine::Node* node = prefab ? prefab->Instantiate(itemGO) : nullptr;
    if (!node) return nullptr;
    node->SetName("tip");
    node->SetActive(false);
    viewList.push_back(std::make_unique<TipBtnView>(*node, *this));
    if (listening_) viewList.back()->Listen(true);
    return viewList.back().get();
}

void TipPanelProxy::ShowTip(const Args& args) {
    auto* info = args.Object<TipInfo>(0);
    if (!info) return;
    TipBtnView* view = FreeView();
    if (!view) {
        // No button to carry it: the tip goes back to its group at once.
        info->Recycle();
        return;
    }
    view->Show(info);
    Resize();
}

int TipPanelProxy::ShownCount() const {
    int shown = 0;
    for (const auto& view : viewList)
        if (view->isShow) ++shown;
    return shown;
}

void TipPanelProxy::Resize() {
    int shown = ShownCount();
    if (shown == activeCount || !rect) return;
    activeCount = shown;
    // Each button takes a cell plus one gap: with cells 80 high and a spacing of 10, three buttons
    // give 270. Without a grid the height becomes 0.
    float cell = grid ? grid->cellSize.y + grid->spacing.y : 0.0f;
    rect->sizeDelta.y = cell * static_cast<float>(shown);
}
