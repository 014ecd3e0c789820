#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// A platform's sound output. The engine keeps the music's state and runs its fades; a backend
// only makes them heard. Volumes are in [0, 1]; pitch 1 plays a clip as it was made.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Starts `clip` once; it overlaps whatever else is still sounding.
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                             float pitch) = 0;
    // The clip of the one looping music source; nullptr takes it away. Stops the music.
    virtual void SetMusicClip(const std::shared_ptr<const AudioClip>& clip) = 0;
    // Starts the music clip from its beginning, looping.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // One light haptic tap, where the device has a vibrator.
    virtual void LightTap() = 0;
    // Once a frame.
    virtual void Update(float unscaledSeconds) { (void)unscaledSeconds; }
    // Stops every sound and lets go of every clip, whose engine is going away.
    virtual void ReleaseClips() {}
};

}  // namespace engine
