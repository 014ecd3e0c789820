#pragma once
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// Plays every track of a recipe into mono samples at the recipe's rate, then echoes, smooths and
// normalises the mix. A loop is exactly its bars long and its tails wrap round to its start; a
// one-shot lasts until its last sound has died away. The same recipe gives the same samples.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace engine::synth
