/*
 * Runs a countdown card and reports by one of two callbacks whether it was watched to the end.
 * ShowBreak stores the callbacks and opens the window, Update counts down, and the close button,
 * an outside close and the timeout all meet in End. The running flag makes sure that one break
 * reports once.
 */
#include "ui/SponsorCardWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Util.h"

void SponsorCardWindow::InitCtrl() {
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    txtTime = FindCtrl<engine::ui::Text>("Root/BG/Countdown/txtTime");
    imgRing = FindCtrl<engine::ui::Image>("Root/BG/Countdown/imgRing");
}

void SponsorCardWindow::ShowBreak(const std::string& placement, std::function<void()> finished,
                                  std::function<void()> closed) {
    if (IsEmpty()) {
        // With no card to show, the break counts as closed early, so the caller still gets its
        // answer and grants nothing.
        engine::Log::Error("SponsorCardWindow: no card to show for " + placement);
        if (closed) closed();
        return;
    }
    // Must come before the new callbacks are stored, or the earlier break's caller would never
    // hear that it ended.
    if (running_) End(false);
    placement_ = placement;
    finished_ = std::move(finished);
    closed_ = std::move(closed);
    left_ = BREAK_SECONDS;
    running_ = true;
    ShowTime();
    WindowMgr::Instance().OpenWindow<SponsorCardWindow>();
}

void SponsorCardWindow::InitMsg() {
    ListenButtons(this, true, {{btnClose, &SponsorCardWindow::OnBtnClose}});
}

void SponsorCardWindow::ClearMsg() {
    ListenButtons(this, false, {{btnClose, &SponsorCardWindow::OnBtnClose}});
}

void SponsorCardWindow::OnBtnClose() {
    Util::PlayClick();
    End(false);
}

// Closed by anything else while it runs: the break was not watched to its end.
void SponsorCardWindow::OnPreClose() {
    if (running_) End(false);
}

void SponsorCardWindow::Update() {
    if (!running_) return;
    left_ -= engine::Time::UnscaledDeltaTime();
    if (left_ <= 0) {
        left_ = 0;
        ShowTime();
        End(true);
        return;
    }
    ShowTime();
}

void SponsorCardWindow::ShowTime() {
    // Rounded up, so the 0 appears only when time is out: 4.2 seconds left reads 5, with the ring
    // at 4.2 / 5 = 0.84.
    if (txtTime) txtTime->SetText(std::to_string(static_cast<int>(std::ceil(left_))));
    if (imgRing) imgRing->SetFillAmount(std::clamp(left_ / BREAK_SECONDS, 0.0f, 1.0f));
}

void SponsorCardWindow::End(bool finished) {
    if (!running_) return;
    // Cleared before closing, because OnPreClose calls End again while the flag is set and would
    // report the break as unwatched.
    running_ = false;
    // Taken out of the members first, so a callback that calls ShowBreak again can store new ones
    // without their being wiped here.
    auto callback = std::move(finished ? finished_ : closed_);
    finished_ = closed_ = nullptr;
    if (hasOpen) CloseWindow();
    if (callback) callback();
}
