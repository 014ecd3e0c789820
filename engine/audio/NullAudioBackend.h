#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What the game asked of the sound output, in order.
struct AudioCall {
    enum class Kind { OneShot, SetMusicClip, PlayMusic, StopMusic, MusicVolume, LightTap };
    Kind kind;
    std::string clip;  // path of the clip (one-shots, music clip)
    float volume = 0;  // one-shots, music volume
    float pitch = 0;   // one-shots
};

// Plays nothing and records every call: the backend of the headless game and of the tests. It
// also follows which one-shots would still be sounding, from their lengths and pitches.
class NullAudioBackend : public AudioBackend {
  public:
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                     float pitch) override;
    void SetMusicClip(const std::shared_ptr<const AudioClip>& clip) override;
    void PlayMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void LightTap() override;
    void Update(float unscaledSeconds) override;
    void ReleaseClips() override;

    // The most recent calls (a long run keeps only the last few thousand).
    const std::vector<AudioCall>& Calls() const { return calls_; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    void ClearCalls() { calls_.clear(); }

    int SoundingOneShots() const { return static_cast<int>(sounding_.size()); }
    const std::string& MusicClip() const { return musicClip_; }
    bool MusicPlaying() const { return musicPlaying_; }
    float MusicVolume() const { return musicVolume_; }

  private:
    void Record(AudioCall call);

    std::vector<AudioCall> calls_;
    std::vector<float> sounding_;  // seconds left of each one-shot
    std::string musicClip_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
};

}  // namespace engine
