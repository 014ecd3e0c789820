#pragma once
#include <memory>
#include <optional>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The one looping music source. It keeps the clip, whether it plays and its volume, runs volume
// fades, and tells the current backend of every change.
class MusicSource {
  public:
    // Sets the clip and stops the music; nullptr leaves the source empty.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Seconds of the clip; 0 without one.
    float ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

    // Plays the clip from its beginning, looping; nothing happens without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    float Volume() const { return volume_; }
    // Sets the volume at once (clamped to [0, 1]) and ends a running fade.
    void SetVolume(float volume);
    // Moves the volume from where it is now to `target` in a straight line over `seconds`
    // (at once for 0). A new fade replaces the running one.
    void FadeVolume(float target, float seconds);
    bool IsFading() const { return fade_.has_value(); }

    // Advances a running fade; the audio module calls it once a frame.
    void Step(float seconds);
    // Tells `backend` everything, for a backend that was just installed.
    void ApplyTo(AudioBackend& backend) const;
    // Empty, stopped and at full volume, as at the start of a run.
    void Reset();

  private:
    struct Fade {
        float from;
        float to;
        float seconds;
        float elapsed;
    };

    void ApplyVolume(float volume);

    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false;
    float volume_ = 1;
    std::optional<Fade> fade_;
};

}  // namespace engine
