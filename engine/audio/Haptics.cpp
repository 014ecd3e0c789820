/*
 * Forwards the tap to whichever audio backend is currently installed.
 */
#include "engine/audio/Haptics.h"

#include "engine/audio/Audio.h"

namespace engine {

void Haptics::LightTap() {
    Audio::Backend().LightTap();
}

}  // namespace engine
