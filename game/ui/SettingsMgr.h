#pragma once
#include <string>

#include "shell/Singleton.h"

// The haptics the game asks for.
enum class HapticPreset { LightImpact };

// The player's switches (sound effects, music, vibration, reminders), saved, and the haptic tap
// they gate.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    float musicValue = 0.1f;   // the music volume when music is on
    float soundValue = 0.15f;  // the effect volume when sound is on
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIBRATE_KEY = "OpenVibrate";
    static constexpr const char* REMINDER_KEY = "OpenReminder";

    // Loads the switches and sets the sound player's volumes by them.
    void Init();

    bool OpenSound() const { return openSound_; }
    bool OpenMusic() const { return openMusic_; }
    bool OpenVibrate() const { return openVibrate_; }
    // Off on a fresh save: a reminder is asked for only once the player wants them.
    bool OpenReminder() const { return openReminder_; }
    // Each saves the switch and applies it.
    void SetOpenSound(bool value);
    void SetOpenMusic(bool value);
    void SetOpenVibrate(bool value);
    // Switched on, the platform is asked for leave to show reminders and they are set; switched
    // off, every reminder is cancelled.
    void SetOpenReminder(bool value);

    // The haptic, when vibration is on.
    void Vibrate(HapticPreset preset = HapticPreset::LightImpact);

  private:
    bool openSound_ = true;
    bool openMusic_ = true;
    bool openVibrate_ = true;
    bool openReminder_ = false;
};
