/*
 * Draws the player's switches from SettingsMgr and passes taps back to it. The window keeps no
 * copy of a setting: a handler flips the value in the manager, then RefreshSetting reads all four
 * again and redraws them. Opening draws the same state without motion. The language label follows
 * a message, and the progress buttons lead to SaveCodeWindow.
 */
#include "ui/SettingWindow.h"

#include <string>

#include "economy/ToolMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingsMgr.h"
#include "ui/Util.h"

namespace {

// A switch is not a purchase: the house green when on, grey when off.
constexpr const char* kSwitchOn = "#3FB950FF";
constexpr const char* kSwitchOff = "#9AA3AEFF";

constexpr const char* kRows = "Root/BG/Content/";
// The knob's centre from the middle of its track, on and off.
constexpr float kKnobTravel = 26.0f;

// Row("btnSound/icon") gives "Root/BG/Content/btnSound/icon".
std::string Row(const char* path) {
    return std::string(kRows) + path;
}

}  // namespace

void SettingWindow::InitCtrl() {
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    btnSound = FindCtrl<engine::ui::Button>(Row("btnSound"));
    btnMusic = FindCtrl<engine::ui::Button>(Row("btnMusic"));
    btnVibrate = FindCtrl<engine::ui::Button>(Row("btnVibrate"));
    btnReminder = FindCtrl<engine::ui::Button>(Row("btnReminder"));
    // ShowSwitch climbs from an icon to its parent to find the switch beside it, so the icons must
    // stay direct children of their row.
    imgSound = FindCtrl<engine::ui::Image>(Row("btnSound/icon"));
    imgMusic = FindCtrl<engine::ui::Image>(Row("btnMusic/icon"));
    imgVibrate = FindCtrl<engine::ui::Image>(Row("btnVibrate/icon"));
    imgReminder = FindCtrl<engine::ui::Image>(Row("btnReminder/icon"));
    txtLanguage = FindCtrl<engine::ui::Text>(Row("Language/txtName"));
    btnLanguage = FindCtrl<engine::ui::Button>(Row("Language/btnLanguage"));
    txtBtnLanguage = FindCtrl<engine::ui::Text>(Row("Language/btnLanguage/txt"));
    btnExport = FindCtrl<engine::ui::Button>(Row("Progress/btnExport"));
    btnImport = FindCtrl<engine::ui::Button>(Row("Progress/btnImport"));
}

void SettingWindow::OnPreOpen() {
    // Zero seconds puts the knobs in place at once, so that opening the window does not look like
    // a change of settings.
    Refresh(0);
    RefreshLangeDesc();
}

void SettingWindow::InitMsg() {
    Buttons(true);
    // OnLanguage leaves this window open, so the message is what brings a newly chosen language to
    // the label.
    Send::RegisterMsg(SendType::LangChange, this, &SettingWindow::LangChange);
}

void SettingWindow::ClearMsg() {
    Buttons(false);
    Send::UnregisterMsg(SendType::LangChange, this, &SettingWindow::LangChange);
}

void SettingWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &SettingWindow::OnBtnClose},
                   {btnSound, &SettingWindow::OnSound},
                   {btnMusic, &SettingWindow::OnMusic},
                   {btnVibrate, &SettingWindow::OnVibrate},
                   {btnReminder, &SettingWindow::OnReminder},
                   {btnLanguage, &SettingWindow::OnLanguage},
                   {btnExport, &SettingWindow::OnExport},
                   {btnImport, &SettingWindow::OnImport}});
}

// A tap on one switch redraws all four. A resting knob whose setting is unchanged is sent to where
// it already stands, so only the tapped one is seen to move.
void SettingWindow::RefreshSetting() {
    Refresh(kKnobSeconds);
}

void SettingWindow::Refresh(float seconds) {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowSwitch(imgSound, settings.OpenSound() ? "sound_on" : "sound_off", settings.OpenSound(),
               seconds);
    ShowSwitch(imgMusic, settings.OpenMusic() ? "music_on" : "music_off", settings.OpenMusic(),
               seconds);
    ShowSwitch(imgVibrate, settings.OpenVibrate() ? "vibration_on" : "vibration_off",
               settings.OpenVibrate(), seconds);
    ShowSwitch(imgReminder, settings.OpenReminder() ? "bell_on" : "bell_off",
               settings.OpenReminder(), seconds);
}

// Works down from the icon to the track and the knob, and stops at the first part it cannot find;
// what was set before that stays. A row without a "switch" node still gets its icon.
void SettingWindow::ShowSwitch(engine::ui::Image* icon, const char* iconName, bool on,
                               float seconds) {
    if (!icon) return;
    icon->SetSprite(LocalAssetMgr::Instance().Load_UISprite("UI", iconName));
    engine::Node* row = icon->GetNode().Parent();
    engine::Node* track = row ? row->Find("switch") : nullptr;
    if (!track) return;
    if (auto* image = track->GetComponent<engine::ui::Image>())
        image->color = ToolMgr::HexToColor(on ? kSwitchOn : kSwitchOff);
    engine::Node* knob = track->Find("knob");
    auto* rect = knob ? knob->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // On puts the knob at x = 26 and off at x = -26, a full travel of 52 across the middle of the
    // track.
    engine::Vec2 to(on ? kKnobTravel : -kKnobTravel, 0.0f);
    // Must come before both ways of moving: a slide still running from an earlier tap would pull
    // the knob away from its new place. It finds that slide by the rect given to SetTarget below.
    engine::Tweens::KillAll(rect);
    if (seconds <= 0) {
        rect->SetAnchoredPosition(to);
        return;
    }
    // The slide starts from the knob's present position, so a quick second tap turns it round
    // without a jump: caught at x = 10 on its way to 26, it goes from 10 to -26. The lambdas hold
    // a bare pointer to the rect, which is why the tween is bound to the knob's node.
    engine::Tweens::To<engine::Vec2>(
        [rect] { return rect->AnchoredPosition(); },
        [rect](const engine::Vec2& p) { rect->SetAnchoredPosition(p); }, to, seconds)
        .SetTarget(rect)
        .BindTo(*knob)
        .SetUnscaled();
}

// Called on opening as well as on the message, so a language changed while the message was not
// registered still shows.
void SettingWindow::RefreshLangeDesc() {
    if (txtBtnLanguage)
        txtBtnLanguage->SetText(
            LanguageMgr::Instance().GetLanguageDesc(LanguageMgr::Instance().CurLang()));
    Util::SetText(txtLanguage, "Language");
}

// The arguments are not needed, as the current language is read from LanguageMgr.
void SettingWindow::LangChange(const Args& /*args*/) {
    RefreshLangeDesc();
}

// Sound goes on before its click, so that the tap that switches it on is heard.
void SettingWindow::OnSound() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenSound(!settings.OpenSound());
    RefreshSetting();
    Util::PlayClick();
}

void SettingWindow::OnMusic() {
    Util::PlayClick();
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenMusic(!settings.OpenMusic());
    RefreshSetting();
}

// Vibration goes on before the tap's haptic, so that the tap that switches it on is felt.
void SettingWindow::OnVibrate() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenVibrate(!settings.OpenVibrate());
    RefreshSetting();
    Util::PlayClick();
}

void SettingWindow::OnReminder() {
    Util::PlayClick();
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetOpenReminder(!settings.OpenReminder());
    RefreshSetting();
}

void SettingWindow::OnLanguage() {
    WindowMgr::Instance().OpenWindow<LanguageWindow>();
    Util::PlayClick(false);
}

void SettingWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}

// Goes through ShowExport rather than opening the window by type, because the mode and the code
// have to be set first.
void SettingWindow::OnExport() {
    Util::PlayClick();
    SaveCodeWindow::Instance().ShowExport();
}

void SettingWindow::OnImport() {
    Util::PlayClick();
    SaveCodeWindow::Instance().ShowImport();
}
