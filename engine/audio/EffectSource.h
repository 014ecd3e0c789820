#pragma once
#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

// Where sound effects start from. Each one-shot takes the volume and pitch the source has when
// it starts, and overlaps the ones still sounding.
struct EffectSource {
    float volume = 1;
    float pitch = 1;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip) const {
        Audio::PlayOneShot(clip, volume, pitch);
    }
};

}  // namespace engine
