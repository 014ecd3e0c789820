#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// Renders one note of one instrument (no layers) into `out`, which is resized to the note's
// sounding length: `writtenSeconds` held (times the instrument's gate), then the release. Each
// frequency gets the instrument's chord; all voices share one filter and one envelope.
void RenderNote(const Instrument& instrument, const std::vector<float>& freqs,
                double writtenSeconds, float gain, std::uint32_t seed, int sampleRate,
                std::vector<float>& out);

}  // namespace engine::synth
