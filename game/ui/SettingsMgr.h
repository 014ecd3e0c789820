#pragma once
#include <string>

#include "shell/Singleton.h"

// The haptics the game asks for.
enum class HapticPreset { LightImpact };

// The player's three switches (sound effects, music, vibration), saved, and the haptic tap they
// gate.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    float musicValue = 0.1f;   // the music volume when music is on
    float soundValue = 0.15f;  // the effect volume when sound is on
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIBRATE_KEY = "OpenVibrate";

    // Loads the switches and sets the sound player's volumes by them.
    void Init();

    bool OpenSound() const { return openSound_; }
    bool OpenMusic() const { return openMusic_; }
    bool OpenVibrate() const { return openVibrate_; }
    // Each saves the switch and applies it.
    void SetOpenSound(bool value);
    void SetOpenMusic(bool value);
    void SetOpenVibrate(bool value);

    // The haptic, when vibration is on.
    void Vibrate(HapticPreset preset = HapticPreset::LightImpact);

  private:
    bool openSound_ = true;
    bool openMusic_ = true;
    bool openVibrate_ = true;
};
