/*
 * Checks how sound recipes are read, from the smallest part up: a note name to a frequency, a line
 * of note text to timed notes, and a whole JSON recipe to instruments, tracks and echo. The
 * parsers report a mistake through an error string and a false or empty result. ClipFromRecipe
 * sits on top and turns such a failure into a silent clip and a log line. The tables of bad input
 * look for a piece of the message, so the words around that piece may change but the piece itself
 * may not.
 */
#include "engine/audio/synth/RecipeParser.h"

#include <gtest/gtest.h>

#include "engine/audio/SynthesizedClips.h"
#include "engine/audio/synth/NoteText.h"
#include "engine/core/Log.h"

using engine::synth::NoteFrequency;
using engine::synth::NoteText;
using engine::synth::ParseNoteText;
using engine::synth::ParseSoundRecipe;

namespace {

// The smallest recipe used here that parses: an instrument with every setting left at its default,
// and one short note.
const char* kTone =
    R"({"instruments": {"tone": {}}, "tracks": [{"instrument": "tone", "notes": "A4:0.1"}]})";

}  // namespace

TEST(NoteFrequency, NamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    };
    // Pitches count from A4 = 440 Hz, with a factor of 2^(1/12) for each semitone: C4 lies nine
    // below, 440 * 2^(-9/12) = 261.626. The octave number goes with the letter, so Cb4 is the B
    // just below C4 and not a note near C5. C-1 and G9 are the lowest and highest names tried.
    for (const Case& c : {Case{"A4", 440.0f},
                          {"A5", 880.0f},
                          {"C4", 261.626f},
                          {"A#4", 466.164f},
                          {"Bb4", 466.164f},
                          {"Cb4", 246.942f},
                          {"C-1", 8.176f},
                          {"G9", 12543.9f}}) {
        auto hz = NoteFrequency(c.name);
        ASSERT_TRUE(hz.has_value()) << c.name;
        // The tolerance grows with the pitch. At 0.01 % it is far finer than a semitone, which is
        // about 6 %.
        EXPECT_NEAR(*hz, c.hz, c.hz * 1e-4) << c.name;
    }
    // The whole name must be used up, with a capital letter and an octave. A10 and A-2 are well
    // formed but lie outside the range.
    for (const char* bad : {"", "A", "H4", "a4", "A10", "A-2", "A#", "Ax4", "A4.5", "A+4"})
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
}

TEST(NoteText, LengthsVelocitiesChordsRestsAndHits) {
    NoteText text;
    std::string error;
    // In beats: C4 0 to 0.5, E4 0.5 to 1, the rest 1 to 1.5, the chord 1.5 to 3.5, the hit 3.5 to
    // 4.5. The bar line takes no time, and with 0 beats per bar it may stand anywhere, here at
    // 3.5.
    ASSERT_TRUE(ParseNoteText("C4:0.5 E4 - G4+C5:2@0.5 | x:1", 0, text, error)) << error;
    ASSERT_EQ(text.notes.size(), 4u);
    EXPECT_DOUBLE_EQ(text.notes[1].beat, 0.5);  // a length carries on to the next note
    EXPECT_DOUBLE_EQ(text.notes[1].beats, 0.5);
    EXPECT_DOUBLE_EQ(text.notes[2].beat, 1.5);  // after the rest
    EXPECT_EQ(text.notes[2].freqs.size(), 2u);
    EXPECT_FLOAT_EQ(text.notes[2].velocity, 0.5f);
    // A hit names no pitch, so its frequency list stays empty and the instrument has to supply
    // one.
    EXPECT_TRUE(text.notes[3].hit);
    EXPECT_TRUE(text.notes[3].freqs.empty());
    EXPECT_DOUBLE_EQ(text.lengthBeats, 4.5);
}

TEST(NoteText, MistakesAreReported) {
    struct Case {
        const char* text;
        int beatsPerBar;
        const char* error;
    };
    // NaN and 1e9 are numbers to a text parser, so the length needs a range check of its own. In
    // the last case the bar line comes after 3 beats of a 4-beat bar.
    for (const Case& c : {Case{"A4:0", 0, "bad length"},
                          {"A4:-1", 0, "bad length"},
                          {"A4:NaN", 0, "bad length"},
                          {"A4:1e9", 0, "bad length"},
                          {"A4@3", 0, "bad velocity"},
                          {"A4@", 0, "bad velocity"},
                          {"Q4", 0, "bad note"},
                          {"A4++C5", 0, "bad note"},
                          {"A4:3 | A4:1", 4, "not on a bar"}}) {
        NoteText text;
        std::string error;
        EXPECT_FALSE(ParseNoteText(c.text, c.beatsPerBar, text, error)) << c.text;
        // The error text goes into the failure output, so a wrong message shows up next to the
        // input that caused it.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

TEST(RecipeParser, ReadsInstrumentsTracksAndEcho) {
    std::string error;
    auto recipe = ParseSoundRecipe(R"({
        "loop": true, "tempo": 120, "bars": 2, "sampleRate": 22050,
        "instruments": {
            "pad": {"wave": "saw", "chord": [0, 7], "attack": 0.5,
                    "filter": {"type": "lowpass", "cutoff": 800, "cutoffEnd": 400}},
            "kit": {"layers": [{"wave": "noise"}, {"wave": "sine", "freq": 60}]}
        },
        "tracks": [
            {"instrument": "pad", "notes": ["C4:4 |", "G3:4 |"], "volume": 0.5},
            {"instrument": "kit", "notes": "x:1 -:3 |", "repeat": false}
        ],
        "echo": {"delay": 0.75, "feedback": 0.3, "mix": 0.2}
    })",
                                   error);
    ASSERT_TRUE(recipe.has_value()) << error;
    // Two bars of four beats at 120 a minute: 8 * 0.5 s = 4 s.
    EXPECT_DOUBLE_EQ(recipe->LoopSeconds(), 4.0);
    ASSERT_EQ(recipe->tracks.size(), 2u);
    // A track holds a key into recipe->instruments, not the instrument itself, so both have to be
    // kept together.
    const auto& pad = recipe->instruments[recipe->tracks[0].instrument];
    EXPECT_EQ(pad.wave, engine::synth::Waveform::Saw);
    EXPECT_EQ(pad.chord, (std::vector<float>{0, 7}));
    EXPECT_EQ(pad.filter.type, engine::synth::FilterType::LowPass);
    EXPECT_EQ(recipe->tracks[0].notes.size(), 2u);  // lines of a list join into one
    EXPECT_TRUE(recipe->tracks[0].repeat);          // loops repeat their tracks unless told
    EXPECT_FALSE(recipe->tracks[1].repeat);
    EXPECT_EQ(recipe->instruments[recipe->tracks[1].instrument].layers.size(), 2u);
    // The echo delay stays in beats and so follows the tempo: 0.75 beats at 120 a minute are 0.375
    // s.
    EXPECT_DOUBLE_EQ(recipe->echo.delayBeats, 0.75);
}

// A typing mistake in a recipe must say where it is, never pass as a different sound.
TEST(RecipeParser, BadRecipesSayWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Settings are named by their path, such as instruments.a.wave, so the author can find them.
    // Some limits need several values at once: A4:8 is a valid note but does not fit one bar, and
    // 256 bars are refused together with a tempo of 20. Echo feedback above 1 is refused because
    // each repeat would be louder than the one before.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "recipe must be an object"},
        {R"({"instruments": {"a": {}}})", "recipe.tracks"},
        {R"({"tracks": [{"instrument": "a", "notes": "A4"}]})", "recipe.instruments"},
        {R"({"instruments": {"a": {"wave": "organ"}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "instruments.a.wave"},
        {R"({"instruments": {"a": {"attak": 0.1}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "instruments.a.attak is not a known setting"},
        {R"({"instruments": {"a": {"sustain": 2}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "instruments.a.sustain must be a number from 0 to 1"},
        {R"({"instruments": {"a": {"volume": "loud"}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "instruments.a.volume"},
        {R"({"instruments": {"a": {"filter": {"type": "comb"}}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "instruments.a.filter.type"},
        {R"({"instruments": {"a": {"layers": [{"layers": [{}]}]}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "cannot have layers"},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "b", "notes": "A4"}]})",
         "tracks[0].instrument \"b\" is not in instruments"},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4 Z9"}]})",
         "tracks[0].notes: bad note"},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "- -"}]})",
         "has no notes"},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a"}]})",
         "tracks[0].notes is missing"},
        {R"({"loop": true, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "recipe.bars is missing"},
        {R"({"loop": true, "bars": 1, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4:8"}]})",
         "longer than the loop"},
        {R"({"loop": true, "bars": 256, "tempo": 20, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "longer than the longest clip"},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4:4000"}]})",
         "longer than the longest clip"},
        {R"({"sampleRate": 1000000, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "recipe.sampleRate"},
        {R"({"echo": {"feedback": 0.5}, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "echo.delay is missing"},
        {R"({"echo": {"delay": 0.2, "feedback": 1.5}, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "A4"}]})",
         "echo.feedback"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The recipe must be refused as a whole, since a half-read one would play as a different
        // sound.
        EXPECT_FALSE(ParseSoundRecipe(c.json, error).has_value()) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n  gave: " << error;
    }
}

TEST(RecipeParser, UnusableRecipeGivesSilenceAndAnErrorLine) {
    engine::LogCapture log;
    // The JSON breaks off in the middle. The caller still gets a clip with its path set, not null,
    // and playing an empty clip does nothing, so a bad recipe costs only its sound.
    auto clip = engine::ClipFromRecipe("Sound/broken", R"({"instruments": {)");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_EQ(clip->path, "Sound/broken");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sound recipe Sound/broken is unusable"));

    auto good = engine::ClipFromRecipe("Sound/tone", kTone);
    // Read through Samples(), because the raw field can be empty until the first use.
    EXPECT_FALSE(good->Samples().empty());
    // Still the one line from the broken recipe: a good one logs no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
