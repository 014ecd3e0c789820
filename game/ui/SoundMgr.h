#pragma once
#include <map>
#include <string>

#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "shell/SingletonComponent.h"

// The sound player on the start-up object: sound effects on one source (overlapping one-shots)
// and the looping music on another, with the player's volumes.
class SoundMgr : public SingletonComponent<SoundMgr> {
  public:
    // Plays the clip `name` once, unless it started less than `playCD` seconds ago or the
    // effects are switched off. `smallVolum` plays it quieter (busy battle sounds).
    void PlaySound(const std::string& name, float pitch = 1, bool smallVolum = false);
    // Sets the clip `name` on the music source, starts it and fades it in to the music volume.
    void PlayMusic(const std::string& name);
    // The music volume (0 when `close`), applied at once.
    void SetMusicVol(float volume, bool close);
    // The effect volume (0 when `close`), applied at once.
    void SetSoundVo(float volume, bool close);
    // Seconds of the current music clip; 0 without one.
    float GetMusicLength() const;

    // The music source, for the screen transitions that fade the music out.
    engine::MusicSource& BgSource() const;
    // Name of the music last started.
    const std::string& CurrentMusic() const { return currentMusic_; }

  protected:
    void OnCreate() override;

  private:
    engine::EffectSource soundSource;
    std::map<std::string, double> playRecord;
    float playCD = 0.1f;
    // The player's volumes until the settings apply theirs.
    float offsetBGMVolume = 0.1f;
    float offsetSoundVolume = 0.15f;
    // Effects are switched off (the settings close them through SetSoundVo).
    bool soundClosed_ = false;
    std::string currentMusic_;
};
