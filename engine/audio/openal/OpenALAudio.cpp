/*
 * Opens the default OpenAL device and hands its backend to Audio, which is left untouched on
 * failure.
 */
#include "engine/audio/openal/OpenALAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/openal/OpenALBackend.h"

namespace engine {

bool InstallOpenALAudio() {
    auto backend = OpenALBackend::Open();
    if (!backend) return false;
    Audio::SetBackend(std::move(backend));
    return true;
}

}  // namespace engine
