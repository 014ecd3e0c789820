/*
 * Renders a recipe to mono samples in two stages. ListPlays flattens tracks, pattern repeats,
 * notes and layers into a list of Play entries, then Synthesize renders each distinct sound, adds
 * it to the mix at its start and runs the effects over the whole. It relies on what
 * ParseSoundRecipe enforces, such as valid instrument indexes and patterns longer than zero beats.
 */
#include "engine/audio/synth/Synthesizer.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/NoteRenderer.h"

namespace engine::synth {
namespace {

constexpr double kBeatEpsilon = 1e-6;

// Noise seeds that differ for every written note yet come out the same on every run. A pattern
// played again repeats its noise too, like a drum machine's samples.
std::uint32_t VoiceSeed(std::uint32_t recipeSeed, size_t track, size_t note, size_t layer) {
    std::uint32_t h = recipeSeed * 2654435761u;
    for (size_t part : {track, note, layer}) {
        // Each part is mixed into the state left by the ones before, so swapping the track and
        // note numbers normally gives a different seed.
        h ^= static_cast<std::uint32_t>(part) + 0x9e3779b9u + (h << 6) + (h >> 2);
    }
    return h;
}

// One note of one layer, where it goes in the mix and how loud. Notes with equal keys sound
// the same, whatever their loudness.
struct Play {
    using Key = std::tuple<const Instrument*, std::vector<float>, double, std::uint32_t>;
    // Instrument address, frequencies in Hz, length in seconds and noise seed. The address points
    // into the recipe, which must outlive the plays. It also makes the map order vary between
    // runs, which does no harm because mixing follows the list of plays.
    Key key;
    size_t start;
    float gain;
};

std::vector<Play> ListPlays(const SoundRecipe& recipe) {
    const double secondsPerBeat = recipe.SecondsPerBeat();
    const double loopBeats = static_cast<double>(recipe.bars) * recipe.beatsPerBar;
    std::vector<Play> plays;
    for (size_t t = 0; t < recipe.tracks.size(); ++t) {
        const Track& track = recipe.tracks[t];
        const Instrument& instrument = recipe.instruments[track.instrument];
        size_t repeats = 1;
        // Rounds up so that the last pass may be cut short: 16 beats of a 6-beat pattern need 3
        // passes. The epsilon stops a quotient a hair above 2 from adding a third.
        if (recipe.loop && track.repeat)
            repeats = static_cast<size_t>(std::ceil(loopBeats / track.lengthBeats - kBeatEpsilon));
        for (size_t r = 0; r < repeats; ++r) {
            for (size_t n = 0; n < track.notes.size(); ++n) {
                const Note& written = track.notes[n];
                double beat = r * track.lengthBeats + written.beat;
                // Leaving the whole pass relies on the notes being in order of their beat.
                if (recipe.loop && beat > loopBeats - kBeatEpsilon) break;
                // Computed from the absolute beat, so rounding errors do not add up: beat 3 at
                // tempo 120 and 44100 Hz starts at sample 66150.
                size_t start =
                    static_cast<size_t>(std::llround(beat * secondsPerBeat * recipe.sampleRate));
                float gain = instrument.volume * track.volume * written.velocity;
                auto add = [&](const Instrument& layer, float layerGain, size_t l) {
                    // Pitched waves share seed 0, so equal notes from different places get equal
                    // keys and are rendered once.
                    std::uint32_t seed =
                        layer.wave == Waveform::Noise ? VoiceSeed(recipe.seed, t, n, l) : 0;
                    plays.push_back(
                        {{&layer, written.hit ? std::vector<float>{layer.freq} : written.freqs,
                          written.beats * secondsPerBeat, seed},
                         start,
                         layerGain});
                };
                if (instrument.layers.empty()) {
                    add(instrument, gain, 0);
                } else {
                    for (size_t l = 0; l < instrument.layers.size(); ++l)
                        add(instrument.layers[l], gain * instrument.layers[l].volume, l);
                }
            }
        }
    }
    return plays;
}

void MixInto(const std::vector<float>& note, float gain, size_t start, bool wrap,
             std::vector<float>& mix) {
    if (wrap) {
        // Rounding can place a start exactly at the end of the loop, which becomes sample 0 here.
        // The mix must not be empty. A note longer than the loop goes round several times.
        size_t index = start % mix.size();
        for (float x : note) {
            mix[index] += gain * x;
            if (++index == mix.size()) index = 0;
        }
        return;
    }
    if (mix.size() < start + note.size()) mix.resize(start + note.size(), 0.0f);
    for (size_t i = 0; i < note.size(); ++i)
        mix[start + i] += gain * note[i];
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    const int rate = recipe.sampleRate;
    std::vector<float> mix;
    if (recipe.loop)
        mix.assign(static_cast<size_t>(std::llround(recipe.LoopSeconds() * rate)), 0.0f);
    if (recipe.loop && mix.empty()) return mix;

    // Loops repeat their notes (drum patterns, chords): a note heard again is rendered once and
    // kept only until its last use.
    std::vector<Play> plays = ListPlays(recipe);
    std::map<Play::Key, int> usesLeft;
    for (const Play& play : plays)
        ++usesLeft[play.key];
    std::map<Play::Key, std::vector<float>> kept;
    std::vector<float> scratch;
    for (const Play& play : plays) {
        const auto& [instrument, freqs, seconds, seed] = play.key;
        int& left = usesLeft[play.key];
        auto found = kept.find(play.key);
        const std::vector<float>* note = found != kept.end() ? &found->second : nullptr;
        if (!note) {
            // Rendered at unit loudness, as loudness is not part of the key; the gain is applied
            // in MixInto, so loud and soft plays share the samples.
            RenderNote(*instrument, freqs, seconds, 1.0f, seed, rate, scratch);
            note = left > 1 ? &kept.emplace(play.key, scratch).first->second : &scratch;
        }
        MixInto(*note, play.gain, play.start, recipe.loop, mix);
        // With three uses, the first stores the note, the second reads it and the third reads and
        // erases it. This must follow MixInto, since `note` may point into the erased entry.
        if (--left == 0 && found != kept.end()) kept.erase(found);
    }

    const double secondsPerBeat = recipe.SecondsPerBeat();
    int delaySamples =
        static_cast<int>(std::lround(recipe.echo.delayBeats * secondsPerBeat * rate));
    ApplyEcho(recipe.echo, delaySamples, rate, recipe.loop, mix);
    ApplyTone(recipe.lowpass, rate, recipe.loop, mix);
    // Comes after the echo and the low pass because both change the peak. Only one-shots are
    // trimmed, as a loop must keep its exact length.
    Normalise(recipe.peak, mix);
    if (!recipe.loop) TrimTail(rate, mix);
    return mix;
}

}  // namespace engine::synth
