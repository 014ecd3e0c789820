#include "engine/audio/synth/Synthesizer.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/NoteRenderer.h"

namespace engine::synth {
namespace {

constexpr double kBeatEpsilon = 1e-6;
constexpr size_t kMaxCachedSamples = 8u << 20;

// Noise seeds that differ for every written note yet come out the same on every run. A pattern
// played again repeats its noise too, like a drum machine's samples.
std::uint32_t VoiceSeed(std::uint32_t recipeSeed, size_t track, size_t note, size_t layer) {
    std::uint32_t h = recipeSeed * 2654435761u;
    for (size_t part : {track, note, layer}) {
        h ^= static_cast<std::uint32_t>(part) + 0x9e3779b9u + (h << 6) + (h >> 2);
    }
    return h;
}

// Loops repeat their notes (drum patterns, chords): each distinct note is rendered once.
class NoteCache {
  public:
    const std::vector<float>& Render(const Instrument& layer, const std::vector<float>& freqs,
                                     double seconds, std::uint32_t seed, int rate) {
        Key key{&layer, freqs, seconds, layer.wave == Waveform::Noise ? seed : 0};
        if (auto found = notes_.find(key); found != notes_.end()) return found->second;
        RenderNote(layer, freqs, seconds, 1.0f, seed, rate, scratch_);
        if (cachedSamples_ + scratch_.size() > kMaxCachedSamples) return scratch_;
        cachedSamples_ += scratch_.size();
        return notes_.emplace(std::move(key), scratch_).first->second;
    }

  private:
    using Key = std::tuple<const Instrument*, std::vector<float>, double, std::uint32_t>;
    std::map<Key, std::vector<float>> notes_;
    std::vector<float> scratch_;
    size_t cachedSamples_ = 0;
};

void MixInto(const std::vector<float>& note, float gain, size_t start, bool wrap,
             std::vector<float>& mix) {
    if (wrap) {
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
    const double secondsPerBeat = recipe.SecondsPerBeat();
    const double loopBeats = static_cast<double>(recipe.bars) * recipe.beatsPerBar;
    std::vector<float> mix;
    if (recipe.loop)
        mix.assign(static_cast<size_t>(std::llround(recipe.LoopSeconds() * rate)), 0.0f);
    if (recipe.loop && mix.empty()) return mix;

    NoteCache cache;
    for (size_t t = 0; t < recipe.tracks.size(); ++t) {
        const Track& track = recipe.tracks[t];
        const Instrument& instrument = recipe.instruments[track.instrument];
        size_t repeats = 1;
        if (recipe.loop && track.repeat)
            repeats = static_cast<size_t>(std::ceil(loopBeats / track.lengthBeats - kBeatEpsilon));
        for (size_t r = 0; r < repeats; ++r) {
            for (size_t n = 0; n < track.notes.size(); ++n) {
                const Note& written = track.notes[n];
                double beat = r * track.lengthBeats + written.beat;
                if (recipe.loop && beat > loopBeats - kBeatEpsilon) break;
                size_t start = static_cast<size_t>(std::llround(beat * secondsPerBeat * rate));
                double seconds = written.beats * secondsPerBeat;
                float gain = instrument.volume * track.volume * written.velocity;
                auto play = [&](const Instrument& layer, float layerGain, size_t layerIndex) {
                    std::vector<float> freqs =
                        written.hit ? std::vector<float>{layer.freq} : written.freqs;
                    const auto& note = cache.Render(layer, freqs, seconds,
                                                    VoiceSeed(recipe.seed, t, n, layerIndex), rate);
                    MixInto(note, layerGain, start, recipe.loop, mix);
                };
                if (instrument.layers.empty()) {
                    play(instrument, gain, 0);
                } else {
                    for (size_t l = 0; l < instrument.layers.size(); ++l)
                        play(instrument.layers[l], gain * instrument.layers[l].volume, l);
                }
            }
        }
    }

    int delaySamples =
        static_cast<int>(std::lround(recipe.echo.delayBeats * secondsPerBeat * rate));
    ApplyEcho(recipe.echo, delaySamples, rate, recipe.loop, mix);
    ApplyTone(recipe.lowpass, rate, recipe.loop, mix);
    Normalise(recipe.peak, mix);
    if (!recipe.loop) TrimTail(rate, mix);
    return mix;
}

}  // namespace engine::synth
