#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// Longest clip a recipe may ask for, so that a mistyped number cannot eat the memory.
constexpr double kMaxClipSeconds = 120;

// Reads a sound recipe (JSON). Every value is checked against its range and unknown keys are
// refused, so a typing mistake shows up as an error instead of a silently different sound.
// Nothing, with `error` saying where and why, when the recipe is not usable.
std::optional<SoundRecipe> ParseSoundRecipe(std::string_view json, std::string& error);

}  // namespace engine::synth
