/*
 * Puts a short text on a bar, scales the bar open, counts real seconds and scales it shut. The
 * setters all end in Show, which restarts the count, opens the window and writes the text; Update
 * runs the count and calls Fold, whose completion closes the window. They share folding_: while it
 * is set the count stands still, and a new message has to cancel the fold.
 */
#include "ui/MsgTipWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "ui/Util.h"

namespace {

// Only y is zero, so the bar flattens to a line and keeps its full width.
const engine::Vec3 kFolded(1.0f, 0.0f, 1.0f);

}  // namespace

void MsgTipWindow::InitCtrl() {
    bg = GetNode().Find("imgBG");
    if (engine::Node* title = GetNode().Find("imgBG/txtTitle"))
        txtDesc = title->GetComponent<engine::ui::Text>();
}

void MsgTipWindow::SetTip(DescType type) {
    SetTip(DescMgr::Instance().Desc(type));
}

void MsgTipWindow::SetTip(const std::string& tipDesc) {
    Show(tipDesc, nullptr);
}

void MsgTipWindow::SetTipFormat(const std::string& format, const std::vector<std::string>& args) {
    Show(format, &args);
}

void MsgTipWindow::Show(const std::string& key, const std::vector<std::string>* args) {
    if (IsEmpty()) return;
    closeConter = 0;
    tipText_ = args ? RefLanguage::GetValueParam(key, *args) : key;
    engine::Log::Info("MsgTipWindow: " + tipText_);
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
    if (args)
        Util::SetTextFormat(txtDesc, key, *args);
    else
        Util::SetText(txtDesc, key);
    // A message during the fold would vanish with it: the bar unfolds again instead.
    if (folding_) {
        // The fold's completion would close the window under the new message, so it is killed
        // before the bar unfolds.
        fold_.Kill();
        folding_ = false;
        Unfold();
    }
}

void MsgTipWindow::OnOpen() {
    if (!bg) return;
    // Unfold names only the target scale, so the folded start has to be set here.
    bg->SetLocalScale(kFolded);
    Unfold();
}

void MsgTipWindow::OnClose() {
    fold_.Kill();
    folding_ = false;
    BaseWindow::OnClose();
}

void MsgTipWindow::Unfold() {
    if (!bg) return;
    engine::Tweens::Scale(*bg, engine::Vec3(1.0f), kFoldSeconds).SetUnscaled().BindTo(*bg);
}

void MsgTipWindow::Fold() {
    if (!bg) {
        // Without a bar there is no tween whose completion could close the window.
        CloseWindow();
        return;
    }
    folding_ = true;
    // An unfold still running would drive the same scale as the fold.
    engine::Tweens::KillAll(bg);
    fold_ = engine::Tweens::Scale(*bg, kFolded, kFoldSeconds)
                .SetUnscaled()
                .BindTo(*bg)
                .OnComplete([this] {
                    folding_ = false;
                    CloseWindow();
                });
}

// Counted on real time: a message goes away also while the game is paused.
void MsgTipWindow::Update() {
    if (!hasOpen || folding_) return;
    closeConter += engine::Time::UnscaledDeltaTime();
    if (closeConter < closeDuration) return;
    closeConter = 0;
    Fold();
}
