/*
 * Turns JSON sound recipes into clips. One-shots are synthesized at once, loops on first use of
 * their samples.
 */
#include "engine/audio/SynthesizedClips.h"

#include <cmath>

#include "engine/audio/synth/RecipeParser.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> ClipFromRecipe(std::string_view path,
                                                std::string_view recipeJson) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    std::string error;
    auto recipe = synth::ParseSoundRecipe(recipeJson, error);
    if (!recipe) {
        Log::Error("Sound recipe " + clip->path + " is unusable, playing silence: " + error);
        // The clip has no samples, so Audio::PlayOneShot skips it and callers still get a valid
        // pointer.
        return clip;
    }
    clip->sampleRate = recipe->sampleRate;
    if (recipe->loop) {
        // A loop is exactly its bars long: its length is known without rendering it.
        clip->renderedCount =
            static_cast<size_t>(std::llround(recipe->LoopSeconds() * recipe->sampleRate));
        // The closure owns a copy of the recipe, since the local one is gone by the time it
        // renders.
        clip->render = [recipe = *recipe] { return synth::Synthesize(recipe); };
    } else {
        clip->samples = synth::Synthesize(*recipe);
    }
    return clip;
}

Resources::AssetMaker<AudioClip> SynthesizedClipMaker(const Resources& resources) {
    // Holds the resources by reference, so they must outlive the maker. Missing text gives
    // nullptr, unlike an unusable recipe, which gives a silent clip.
    return [&resources](std::string_view path) -> std::shared_ptr<const AudioClip> {
        auto text = resources.LoadJsonText(path);
        if (!text) return nullptr;
        return ClipFromRecipe(path, *text);
    };
}

}  // namespace engine
