/*
 * Builds one button for each offered language out of a template in the window's layout, and marks
 * the current one at each opening. The buttons are made once in InitCtrl, so LanguageMgr must have
 * filled its list by then. Each view belongs to this window until DestroyUI.
 */
#include "ui/LanguageWindow.h"

#include <string>

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "shell/LocalAssetMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kTemplateButton = "Root/BG/preview/Scroll View/Viewport/Content/LanguageBtn";

}  // namespace

void LanguageWindow::InitCtrl() {
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    viewPrefab = GetNode().Find(kTemplateButton);
    if (!viewPrefab) {
        engine::Log::Warning(GetNode().Name() + " has no control at " + kTemplateButton);
        return;
    }
    // The template stays hidden and serves as pattern, parent and name source; SetData shows each
    // clone.
    viewPrefab->SetActive(false);
    // The buttons are made from the template button's part of the layout, beside it.
    auto layout = LocalAssetMgr::Instance().Load_UI(WindowName());
    if (!layout) return;
    for (const auto& [code, name] : LanguageMgr::Instance().LanguageDic()) {
        engine::Node* clone = layout->InstantiatePart(kTemplateButton, viewPrefab->Parent());
        if (!clone) continue;
        clone->SetName(viewPrefab->Name() + "_" + std::to_string(code));
        auto view = std::make_unique<LangBtnView>();
        view->SetData(*clone, code);
        // Held by pointer, so the view whose address the button's listener keeps does not move
        // when the vector grows.
        btnViewList.push_back(std::move(view));
    }
}

void LanguageWindow::DestroyUI() {
    for (auto& view : btnViewList)
        view->Clear();
    btnViewList.clear();
}

void LanguageWindow::OnPreOpen() {
    int current = LanguageMgr::Instance().CurLang();
    for (auto& view : btnViewList)
        view->MarkCurrent(current);
}

void LanguageWindow::InitMsg() {
    ListenButtons(this, true, {{btnClose, &LanguageWindow::OnBtnClose}});
}

void LanguageWindow::ClearMsg() {
    ListenButtons(this, false, {{btnClose, &LanguageWindow::OnBtnClose}});
}

void LanguageWindow::OnBtnClose() {
    CloseWindow();
    Util::PlayClick();
}
