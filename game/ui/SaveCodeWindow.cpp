/*
 * Shows one window in two modes, with the input field as the only place the code is held. Show
 * sets the mode, fills the field and opens the window; copying, saving and importing then read the
 * code back through Code. Import text comes from typing, the clipboard or a picked file that
 * Update polls for, and is handed to SaveCode, which does the checking.
 */
#include "ui/SaveCodeWindow.h"

#include "economy/ToolMgr.h"
#include "engine/core/Log.h"
#include "engine/services/TextExchange.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "ui/ColorMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/SaveCode.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kButtons = "Root/BG/Buttons/";

// Cuts blanks from both ends and leaves inner ones alone; text of blanks only gives an empty
// string. For " \nabc d\r\n" first is 2 and last is 6, so 5 characters are kept: "abc d".
std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Inside the class the member Show(Mode) hides this name, so calls from there need the leading
// "::".
void Show(engine::ui::Button* button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void SaveCodeWindow::InitCtrl() {
    txtTitle = FindCtrl<engine::ui::Text>("Root/BG/TitleBar/txtTitle");
    txtDesc = FindCtrl<engine::ui::Text>("Root/BG/txtDesc");
    inputCode = FindCtrl<engine::ui::InputField>("Root/BG/inputCode");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    btnCopy = FindCtrl<engine::ui::Button>(std::string(kButtons) + "btnCopy");
    btnFile = FindCtrl<engine::ui::Button>(std::string(kButtons) + "btnFile");
    txtFile = FindCtrl<engine::ui::Text>(std::string(kButtons) + "btnFile/txt");
    btnImport = FindCtrl<engine::ui::Button>(std::string(kButtons) + "btnImport");
}

void SaveCodeWindow::ShowExport() {
    if (IsEmpty()) return;
    Show(Mode::Export);
}

void SaveCodeWindow::ShowImport() {
    if (IsEmpty()) return;
    Show(Mode::Import);
}

void SaveCodeWindow::Show(Mode mode) {
    mode_ = mode;
    bool exporting = mode == Mode::Export;
    Util::SetText(txtTitle, exporting ? "Export progress" : "Import progress");
    Util::SetText(txtDesc, exporting ? "Copy this code and keep it safe. Import it on any "
                                       "device to continue your voyage."
                                     : "Paste a progress code below. Your current progress is "
                                       "kept as a backup.");
    if (inputCode) {
        // OnCopy and OnFile take the code from this field, so an edit during export would end up
        // in the clipboard or the file.
        inputCode->readOnly = exporting;
        inputCode->promptMessage = RefLanguage::GetValue("Paste the progress code");
        // The code is made afresh at each opening. Import clears the field, which may still hold
        // an exported code from last time.
        inputCode->SetText(exporting ? SaveCode::Export() : std::string());
    }
    ::Show(btnCopy, exporting);
    ::Show(btnImport, !exporting);
    // The same test decides the branch in OnFile; the label and the action must change together.
    bool picks = engine::TextExchange::Current().CanPickFile();
    Util::SetText(txtFile, exporting ? "Save file" : picks ? "Open file" : "Paste");
    // Called directly so that the tint fits the new text whether or not the field's listener is
    // attached yet.
    RefreshImport();
    WindowMgr::Instance().OpenWindow<SaveCodeWindow>();
}

std::string SaveCodeWindow::Code() const {
    return inputCode ? inputCode->GetText() : std::string();
}

void SaveCodeWindow::InitMsg() {
    Buttons(true);
    if (inputCode) inputCode->onValueChanged.AddListener(this, &SaveCodeWindow::OnCodeChanged);
}

void SaveCodeWindow::ClearMsg() {
    Buttons(false);
    if (inputCode) inputCode->onValueChanged.RemoveListener(this, &SaveCodeWindow::OnCodeChanged);
}

// One table serves both attaching and detaching, so a button added here is also released by
// ClearMsg.
void SaveCodeWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &SaveCodeWindow::OnBtnClose},
                   {btnCopy, &SaveCodeWindow::OnCopy},
                   {btnFile, &SaveCodeWindow::OnFile},
                   {btnImport, &SaveCodeWindow::OnImport}});
}

// A picked file arrives on a later frame.
void SaveCodeWindow::Update() {
    // In export a picked file is not asked for, since its text would replace the code on show.
    if (!hasOpen || mode_ != Mode::Import || !inputCode) return;
    std::string text;
    if (!engine::TextExchange::Current().TakePickedFile(text)) return;
    inputCode->SetText(Trimmed(text));
    RefreshImport();
}

void SaveCodeWindow::OnCopy() {
    Util::PlayClick();
    bool copied = engine::TextExchange::Current().SetClipboard(Code());
    MsgTipWindow::Instance().SetTip(copied ? "Code copied" : "The code could not be copied");
}

void SaveCodeWindow::OnFile() {
    Util::PlayClick();
    engine::TextExchange& exchange = engine::TextExchange::Current();
    if (mode_ == Mode::Export) {
        std::string where = exchange.OfferFile(SaveCode::FILE_NAME, Code());
        if (!where.empty()) engine::Log::Info("Progress code offered as " + where);
        MsgTipWindow::Instance().SetTip(where.empty() ? "The file could not be saved"
                                                      : "Progress file saved");
        return;
    }
    // Nothing is filled in on this path; Update puts the text in the field once it is there.
    if (exchange.CanPickFile()) {
        exchange.PickFile();
        return;
    }
    // A clipboard of blanks only counts as empty and leaves the field as it was.
    std::string pasted = Trimmed(exchange.GetClipboard());
    if (pasted.empty()) {
        MsgTipWindow::Instance().SetTip("The clipboard is empty");
        return;
    }
    if (inputCode) inputCode->SetText(pasted);
    RefreshImport();
}

void SaveCodeWindow::OnImport() {
    Util::PlayClick();
    // Typed text has not passed through the trimming in OnFile or Update, so it is done here for
    // every source.
    std::string code = Trimmed(Code());
    if (code.empty()) {
        MsgTipWindow::Instance().SetTip("Paste a progress code first");
        return;
    }
    // The callback captures nothing and finds its objects through Instance(), so it does not
    // depend on this window outliving the restart.
    SaveCode::Result result = SaveCode::Import(code, [] {
        SoundMgr::Instance().PlaySound("unlock");
        MsgTipWindow::Instance().SetTip("Progress imported");
    });
    if (result != SaveCode::Result::Good)
        MsgTipWindow::Instance().SetTip("This code is damaged. Nothing was changed.");
}

void SaveCodeWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}

void SaveCodeWindow::OnCodeChanged() {
    RefreshImport();
}

void SaveCodeWindow::RefreshImport() {
    if (!btnImport) return;
    auto* image = btnImport->GetNode().GetComponent<engine::ui::Image>();
    if (!image) return;
    // The same test as in OnImport. Only the tint changes: the button still takes taps, and
    // OnImport answers an empty field with a tip.
    bool ready = !Trimmed(Code()).empty();
    image->color = ToolMgr::HexToColor(ready ? ColorMgr::IMG_ENABLE : ColorMgr::IMG_DISABLE);
}
