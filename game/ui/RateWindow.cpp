/*
 * Connects the two buttons of the rating prompt: both play the click and close the window, and yes
 * calls the rating service in between. InitMsg and ClearMsg share Buttons, so the same pairs are
 * added and removed.
 */
#include "ui/RateWindow.h"

#include "engine/services/Notifications.h"
#include "ui/ListenButtons.h"
#include "ui/Util.h"

void RateWindow::InitCtrl() {
    btnYes = FindCtrl<engine::ui::Button>("Root/BG/btnYes");
    btnNo = FindCtrl<engine::ui::Button>("Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    Buttons(true);
}

void RateWindow::ClearMsg() {
    Buttons(false);
}

void RateWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnYes, &RateWindow::OnYesClick}, {btnNo, &RateWindow::OnNoClick}});
}

void RateWindow::OnYesClick() {
    Util::PlayClick();
    engine::RatingService::Current().ShowStoreRating();
    CloseWindow();
}

void RateWindow::OnNoClick() {
    Util::PlayClick();
    CloseWindow();
}
