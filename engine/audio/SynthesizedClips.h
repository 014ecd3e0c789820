#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace engine {

// The clip a sound recipe (assets/Sound/<name>.json) describes. A recipe that cannot be used
// gives a silent clip (no samples) and an error line naming `path`.
std::shared_ptr<const AudioClip> ClipFromRecipe(std::string_view path, std::string_view recipeJson);

// Makes the clips of `resources` from their recipes, when they are first loaded; nullptr where
// there is no recipe.
Resources::AssetMaker<AudioClip> SynthesizedClipMaker(const Resources& resources);

}  // namespace engine
