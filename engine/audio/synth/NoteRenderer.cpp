/*
 * Builds one note by adding up oscillator voices, then filtering the sum, then shaping it with the
 * envelope and gain. The envelope is made first because it decides how long the buffer is, yet it
 * is applied last. Each voice picks its waveform once, outside the sample loops, and adds to the
 * same zeroed buffer. Pitch, FM depth and a sweeping cutoff are worked out at the start of each
 * control block and held through it.
 */
#include "engine/audio/synth/NoteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/VoiceFilter.h"

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Pitch, FM depth and filter cutoff move in steps of this many samples (under a millisecond):
// smooth to the ear, and far cheaper than working them out for every sample.
constexpr size_t kControlBlock = 16;

// Adds one oscillator voice at `freq` to `out`, with the instrument's bend, vibrato and FM.
template <Waveform W>
void AddVoice(const Instrument& instrument, double freq, std::uint32_t seed, int sampleRate,
              std::vector<float>& out) {
    Oscillator<W> oscillator(instrument.duty, seed);
    // A sine uses neither duty nor seed, so these arguments have no effect.
    Oscillator<Waveform::Sine> modulator(0.5f, 0);
    const bool vibrato = instrument.vibrato.depth > 0 && instrument.vibrato.rate > 0;
    const bool fm =
        instrument.fm.ratio > 0 && (instrument.fm.index > 0 || instrument.fm.indexEnd > 0);
    const double bendSamples = instrument.bendTime * sampleRate;
    const double fmSamples = instrument.fm.time * sampleRate;
    // Steps are in cycles per sample, here with the whole bend applied. 440 Hz at 44000 Hz gives
    // 0.01, and a bend of 12 semitones doubles it to 0.02.
    const double steadyStep = freq * std::exp2(instrument.bend / 12.0) / sampleRate;
    for (size_t block = 0; block < out.size(); block += kControlBlock) {
        const size_t end = std::min(out.size(), block + kControlBlock);
        const double at = static_cast<double>(block);
        double step = steadyStep;
        // With a bend time of 0 this is false from the first block, which also keeps the division
        // by bendSamples from being reached.
        bool bending = instrument.bend != 0 && at < bendSamples;
        if (bending || vibrato) {
            // The bend slides from the written pitch and then stays: a bend of -12 over 4800
            // samples is at -6 by sample 2400. Working in semitones lets vibrato simply be added.
            double semitones = bending ? instrument.bend * (at / bendSamples) : instrument.bend;
            if (vibrato)
                semitones += instrument.vibrato.depth *
                             SineOfPhase(instrument.vibrato.rate * at / sampleRate);
            step = freq * std::exp2(semitones / 12.0) / sampleRate;
        }
        if (!fm) {
            for (size_t i = block; i < end; ++i)
                out[i] += oscillator.Next(step);
            continue;
        }
        const FmSettings& desc = instrument.fm;
        // The index moves in a straight line to indexEnd and holds there; with a time of 0 it is
        // indexEnd throughout.
        double index = at < fmSamples ? desc.index + (desc.indexEnd - desc.index) * (at / fmSamples)
                                      : desc.indexEnd;
        // The index is in radians while the oscillator's phase offset is in cycles.
        double depth = index / kTwoPi;
        // Taken from the current step, so the modulator follows bend and vibrato and the ratio to
        // the carrier holds.
        double modStep = step * desc.ratio;
        for (size_t i = block; i < end; ++i)
            out[i] += oscillator.Next(step, depth * modulator.Next(modStep));
    }
}

void AddVoice(const Instrument& instrument, double freq, std::uint32_t seed, int sampleRate,
              std::vector<float>& out) {
    switch (instrument.wave) {
        case Waveform::Sine:
            return AddVoice<Waveform::Sine>(instrument, freq, seed, sampleRate, out);
        case Waveform::Triangle:
            return AddVoice<Waveform::Triangle>(instrument, freq, seed, sampleRate, out);
        case Waveform::Square:
            return AddVoice<Waveform::Square>(instrument, freq, seed, sampleRate, out);
        case Waveform::Saw:
            return AddVoice<Waveform::Saw>(instrument, freq, seed, sampleRate, out);
        case Waveform::Noise:
            return AddVoice<Waveform::Noise>(instrument, freq, seed, sampleRate, out);
    }
}

}  // namespace

void RenderNote(const Instrument& instrument, const std::vector<float>& freqs,
                double writtenSeconds, float gain, std::uint32_t seed, int sampleRate,
                std::vector<float>& out) {
    Envelope envelope(instrument, writtenSeconds * instrument.gate, sampleRate);
    // Rounding up and adding one makes room for the whole release, so the last sample falls past
    // its end and is zero.
    out.assign(static_cast<size_t>(std::ceil(envelope.LengthSeconds() * sampleRate)) + 1, 0.0f);
    // Each voice gets its own seed, so that noise voices differ instead of adding up the same
    // sequence.
    std::uint32_t voiceSeed = seed;
    for (float freq : freqs) {
        if (instrument.chord.empty()) {
            AddVoice(instrument, freq, voiceSeed++, sampleRate, out);
            continue;
        }
        // The offsets replace the plain voice: 0, 4 and 7 on 440 Hz give about 440, 554 and 659
        // Hz, and without the 0 the written pitch would not sound.
        for (float offset : instrument.chord)
            AddVoice(instrument, freq * std::exp2(offset / 12.0), voiceSeed++, sampleRate, out);
    }

    const FilterSettings& desc = instrument.filter;
    if (desc.type != FilterType::None) {
        VoiceFilter filter(desc.type, desc.resonance, sampleRate);
        const double endCutoff = desc.cutoffEnd > 0 ? desc.cutoffEnd : desc.cutoff;
        const double sweepRatio = endCutoff / desc.cutoff;
        const double lastSample = static_cast<double>(std::max<size_t>(out.size() - 1, 1));
        for (size_t block = 0; block < out.size(); block += kControlBlock) {
            // The sweep moves by equal ratios in equal times: from 400 to 1600 Hz it passes 800 Hz
            // halfway.
            filter.SetCutoff(sweepRatio == 1
                                 ? desc.cutoff
                                 : desc.cutoff * std::pow(sweepRatio, block / lastSample));
            const size_t end = std::min(out.size(), block + kControlBlock);
            for (size_t i = block; i < end; ++i)
                out[i] = filter.Process(out[i]);
            // With a fixed cutoff the filter is set once, and the rest of the buffer runs through
            // in one go.
            if (sweepRatio == 1) {
                for (size_t i = end; i < out.size(); ++i)
                    out[i] = filter.Process(out[i]);
                break;
            }
        }
    }
    // Coming after the filter, the envelope also fades the filter's ringing, so the note still
    // ends at zero.
    envelope.Apply(gain, out);
}

}  // namespace engine::synth
