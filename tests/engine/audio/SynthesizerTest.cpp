#include "engine/audio/synth/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/RecipeParser.h"
#include "engine/core/Files.h"

using engine::synth::ParseSoundRecipe;
using engine::synth::SoundRecipe;
using engine::synth::Synthesize;

namespace {

SoundRecipe Parse(const std::string& json) {
    std::string error;
    auto recipe = ParseSoundRecipe(json, error);
    EXPECT_TRUE(recipe.has_value()) << error;
    return recipe.value_or(SoundRecipe{});
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float x : samples)
        peak = std::max(peak, std::abs(x));
    return peak;
}

float PeakBetween(const std::vector<float>& samples, size_t from, size_t to) {
    return Peak(
        std::vector<float>(samples.begin() + from, samples.begin() + std::min(to, samples.size())));
}

}  // namespace

// Every clip the game plays: it parses, it is finite, it never clips, one-shots stay short and
// each loop is exactly its bars long at its tempo (else the music would drift or click).
TEST(Synthesizer, AuthoredClipsAreCleanAndTheirLoopsExact) {
    struct Case {
        const char* name;
        bool loop;
    };
    for (const Case& c : {Case{"click", false},
                          {"upgrade", false},
                          {"unlock", false},
                          {"money", false},
                          {"BeforeBoom", false},
                          {"BombBoom", false},
                          {"dead", false},
                          {"boom", false},
                          {"BGM_idle", true},
                          {"BGM_battle", true}}) {
        SCOPED_TRACE(c.name);
        std::string text;
        ASSERT_TRUE(engine::ReadWholeFile(
            std::string(FLIGHTDECK_ASSETS_DIR) + "/Sound/" + c.name + ".json", text));
        SoundRecipe recipe = Parse(text);
        ASSERT_EQ(recipe.loop, c.loop);
        auto samples = Synthesize(recipe);
        ASSERT_FALSE(samples.empty());
        EXPECT_TRUE(
            std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x); }));
        EXPECT_NEAR(Peak(samples), recipe.peak, 1e-4);
        EXPECT_LE(Peak(samples), 1.0f);
        double seconds = static_cast<double>(samples.size()) / recipe.sampleRate;
        if (c.loop) {
            EXPECT_EQ(samples.size(),
                      static_cast<size_t>(std::llround(recipe.bars * recipe.beatsPerBar * 60.0 /
                                                       recipe.tempo * recipe.sampleRate)));
            // The end runs on into the start without a jump.
            EXPECT_LT(std::abs(samples.back() - samples.front()), 0.05f);
        } else {
            EXPECT_LT(seconds, 3.0);
            EXPECT_EQ(samples.back(), 0.0f);  // faded out, no click at the end
        }
    }
}

TEST(Synthesizer, SameRecipeSameSamples) {
    auto recipe = Parse(R"({
        "instruments": {"hiss": {"wave": "noise", "decay": 0.1, "sustain": 0,
                                 "filter": {"type": "bandpass", "cutoff": 2000}},
                        "bell": {"fm": {"ratio": 1.4, "index": 2}, "vibrato": {"rate": 5, "depth": 0.2}}},
        "tracks": [{"instrument": "hiss", "notes": "x:0.1 x x"}, {"instrument": "bell", "notes": "C5+E5:0.3"}],
        "echo": {"delay": 0.05, "feedback": 0.4, "mix": 0.3}
    })");
    EXPECT_EQ(Synthesize(recipe), Synthesize(recipe));
}

// A note whose release runs past the end of a loop must come back at its start, where the
// loop plays it when it goes round.
TEST(Synthesizer, LoopTailsWrapToTheStart) {
    auto recipe = Parse(R"({
        "loop": true, "tempo": 60, "bars": 1, "beatsPerBar": 4, "sampleRate": 8000,
        "instruments": {"long": {"attack": 0.01, "sustain": 1, "release": 1.0}},
        "tracks": [{"instrument": "long", "notes": "-:3 A4:1 |"}]
    })");
    auto samples = Synthesize(recipe);
    ASSERT_EQ(samples.size(), 4u * 8000u);
    EXPECT_GT(PeakBetween(samples, 0, 2000), 0.1f);        // the release, wrapped round
    EXPECT_LT(PeakBetween(samples, 12000, 23900), 1e-3f);  // silence until the note
}

// The smoothing, the DC blocker and the echo run round the loop: the step from the last sample
// to the first is no bigger than the steps around it, so the loop point never clicks.
TEST(Synthesizer, LoopSeamIsAsSmoothAsTheRest) {
    auto recipe = Parse(R"({
        "loop": true, "tempo": 60, "bars": 1, "beatsPerBar": 2, "sampleRate": 8000, "lowpass": 1500,
        "instruments": {"drone": {"freq": 97.3, "attack": 0.01, "sustain": 1, "release": 0.5}},
        "tracks": [{"instrument": "drone", "notes": "x:2 |"}],
        "echo": {"delay": 0.3, "feedback": 0.5, "mix": 0.5}
    })");
    auto samples = Synthesize(recipe);
    float largestStep = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

// An instrument that asks for an instant attack still starts from silence.
TEST(Synthesizer, NoteStartsNeverClick) {
    auto samples = Synthesize(
        Parse(R"({"sampleRate": 8000, "instruments": {"a": {"wave": "square", "attack": 0}},
                                        "tracks": [{"instrument": "a", "notes": "x:0.2"}]})"));
    ASSERT_GT(samples.size(), 8u);
    EXPECT_LT(std::abs(samples[0]), 0.05f * Peak(samples));
    EXPECT_LT(std::abs(samples[1]), 0.4f * Peak(samples));
}

TEST(Synthesizer, OneShotLastsUntilItsSoundDiesAway) {
    auto plain = Parse(
        R"({"sampleRate": 8000, "instruments": {"a": {"attack": 0.005, "sustain": 1, "release": 0.1}},
                           "tracks": [{"instrument": "a", "notes": "A4:0.2"}]})");
    auto samples = Synthesize(plain);
    double seconds = static_cast<double>(samples.size()) / 8000;
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 0.33);  // note, release and the short fade, nothing more
    // A soft start: the first millisecond stays well below the peak.
    EXPECT_LT(PeakBetween(samples, 0, 8), 0.2f * Peak(samples));

    auto echoed = plain;
    echoed.echo = {0.25, 0.5, 0.5, 3000};
    EXPECT_GT(Synthesize(echoed).size(), samples.size() + 8000 / 4 * 3);  // the repeats ring on
}

TEST(Synthesizer, SilentRecipeStaysSilent) {
    auto recipe = Parse(
        R"({"instruments": {"a": {"volume": 0}}, "tracks": [{"instrument": "a", "notes": "A4:0.1"}]})");
    auto samples = Synthesize(recipe);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float x) { return x == 0.0f; }));
}

// Each layer of a layered instrument plays every note at its own pitch.
TEST(Synthesizer, LayersAndChordsAllSound) {
    auto single = Synthesize(Parse(R"({"sampleRate": 8000, "instruments": {"a": {"freq": 200}},
                                       "tracks": [{"instrument": "a", "notes": "x:0.5"}]})"));
    auto layered = Synthesize(Parse(
        R"({"sampleRate": 8000, "instruments": {"a": {"layers": [{"freq": 200}, {"freq": 1200}]}},
                                        "tracks": [{"instrument": "a", "notes": "x:0.5"}]})"));
    auto chord = Synthesize(
        Parse(R"({"sampleRate": 8000, "instruments": {"a": {"freq": 200, "chord": [0, 31]}},
                                      "tracks": [{"instrument": "a", "notes": "x:0.5"}]})"));
    // Count how often the waveform crosses zero: the added 1200 Hz voice shows up as many more.
    auto crossings = [](const std::vector<float>& samples) {
        int count = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            count += (samples[i - 1] < 0) != (samples[i] < 0);
        return count;
    };
    EXPECT_GT(crossings(layered), 2 * crossings(single));
    EXPECT_GT(crossings(chord), 2 * crossings(single));
}
