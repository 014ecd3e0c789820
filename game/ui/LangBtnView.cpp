/*
 * Ties one cloned button to one language and applies that language when tapped. SetData registers
 * the view's own address as listener, so the view must stay at that address until Clear. OnClick
 * sets the language first and sends the number messages last, so their listeners already find the
 * new language.
 */
#include "ui/LangBtnView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/Send.h"
#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/Util.h"

void LangBtnView::SetData(engine::Node& clone, int code) {
    go = &clone;
    lang = code;
    button = clone.GetComponent<engine::ui::Button>();
    if (engine::Node* name = clone.Find("name")) txtDesc = name->GetComponent<engine::ui::Text>();
    if (txtDesc) {
        txtDesc->SetText(LanguageMgr::Instance().GetLanguageDesc(lang));
        // Each language's own name in its own forms of the shared characters.
        txtDesc->region = LanguageMgr::RegionOf(lang);
    }
    clone.SetActive(true);
    if (button) button->onClick.AddListener(this, &LangBtnView::OnClick);
}

void LangBtnView::MarkCurrent(int curLang) {
    if (!go) return;
    if (engine::Node* check = go->Find("check")) check->SetActive(lang == curLang);
}

void LangBtnView::Clear() {
    // The listener is removed while the pointer is still known; the nulls below make a second
    // Clear or a late MarkCurrent do nothing.
    if (button) button->onClick.RemoveListener(this, &LangBtnView::OnClick);
    button = nullptr;
    txtDesc = nullptr;
    go = nullptr;
}

void LangBtnView::OnClick() {
    LanguageMgr::Instance().SetCurLang(lang);
    LanguageWindow::Instance().CloseWindow();
    Util::PlayClick(false);
    // The number displays render again in the new language.
    Send::SendMsg(SendType::GoldChange);
    Send::SendMsg(SendType::DiamondChange);
}
