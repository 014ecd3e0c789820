#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicSource.h"

namespace engine {

class NullAudioBackend;

// The sound output of the process: one backend (a recording null backend until a platform
// installs its own), overlapping one-shots and the music source.
class Audio {
  public:
    static AudioBackend& Backend();
    // Installs `backend` (nullptr: a fresh null backend) and hands it the music's current state.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The null backend when it is the one in use (headless runs, tests), else nullptr.
    static NullAudioBackend* Recorder();

    // Starts `clip` once at `volume` (clamped to [0, 1]) and `pitch` (clamped to [0.25, 4]);
    // nothing for a missing or empty clip.
    static void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume,
                            float pitch);
    static MusicSource& Music();

    // Once a frame: runs the fades and lets the backend do its work.
    static void Update(float unscaledSeconds);
    // Stops the music and lets go of every clip (the engine that made them is going away).
    static void StopAll();
};

}  // namespace engine
