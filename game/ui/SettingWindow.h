#pragma once
#include "ui/BaseWindowWrapper.h"

class Args;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The player's settings: the switches of sound, music, vibration and reminders, the language,
// and the progress carried to another device as a code.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
  public:
    // The switch icons (and their tracks) by the settings.
    void RefreshSetting();
    // The language button shows the current language, its label the word "Language".
    void RefreshLangeDesc();

    static constexpr float kKnobSeconds = 0.15f;

  protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

  private:
    void Buttons(bool listen);
    void LangChange(const Args& args);
    void OnSound();
    void OnMusic();
    void OnVibrate();
    void OnReminder();
    void OnLanguage();
    void OnBtnClose();
    void OnExport();
    void OnImport();
    // An icon and the switch beside it, the knob moved over `seconds`.
    void ShowSwitch(engine::ui::Image* icon, const char* iconName, bool on, float seconds);
    void Refresh(float seconds);

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnSound = nullptr;
    engine::ui::Button* btnMusic = nullptr;
    engine::ui::Button* btnVibrate = nullptr;
    engine::ui::Button* btnReminder = nullptr;
    engine::ui::Button* btnLanguage = nullptr;
    engine::ui::Text* txtLanguage = nullptr;
    engine::ui::Text* txtBtnLanguage = nullptr;
    engine::ui::Image* imgSound = nullptr;
    engine::ui::Image* imgMusic = nullptr;
    engine::ui::Image* imgVibrate = nullptr;
    engine::ui::Image* imgReminder = nullptr;
    engine::ui::Button* btnExport = nullptr;
    engine::ui::Button* btnImport = nullptr;
};
