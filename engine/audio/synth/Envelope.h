#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// Shortest attack and release the synthesiser allows: an instant edge clicks.
constexpr float kMinAttack = 0.0008f;
constexpr float kMinRelease = 0.003f;

// Attack, decay, sustain and release of one note. The attack rises in a straight line; the
// decay falls exponentially (99% of the way to the sustain at `decay`); the release falls as a
// square curve to exactly zero.
class Envelope {
  public:
    Envelope(const Instrument& instrument, double gateSeconds, int sampleRate)
        : attack_(std::max(instrument.attack, kMinAttack)),
          decay_(instrument.decay),
          sustain_(instrument.sustain),
          release_(std::max(instrument.release, kMinRelease)),
          sampleRate_(sampleRate) {
        // Without sustain the note is silent soon after its decay; the release starts there.
        double silentAfter = attack_ + 2.0 * decay_;
        gate_ = sustain_ <= 0 && gateSeconds > silentAfter ? silentAfter : gateSeconds;
    }

    double LengthSeconds() const { return gate_ + release_; }

    // Multiplies `samples` (the note from its start) by the envelope and `gain`.
    void Apply(float gain, std::vector<float>& samples) const {
        const size_t count = samples.size();
        const size_t gateEnd = std::min(count, static_cast<size_t>(gate_ * sampleRate_));
        const size_t attackEnd = std::min(gateEnd, static_cast<size_t>(attack_ * sampleRate_));
        const double attackSamples = attack_ * sampleRate_;
        size_t i = 0;
        double level = 0;
        for (; i < attackEnd; ++i) {
            level = i / attackSamples;
            samples[i] *= static_cast<float>(level * gain);
        }
        // A gate shorter than the attack skips the decay and releases from where the attack got.
        double left = 1;
        const double fall = decay_ > 0 ? std::exp(-4.6 / (decay_ * sampleRate_)) : 0;
        for (; i < gateEnd; ++i) {
            level = sustain_ + (1 - sustain_) * left;
            left *= fall;
            samples[i] *= static_cast<float>(level * gain);
        }
        const double releaseSamples = release_ * sampleRate_;
        for (size_t r = 0; i < count; ++i, ++r) {
            double x = r < releaseSamples ? 1 - r / releaseSamples : 0;
            samples[i] *= static_cast<float>(level * x * x * gain);
        }
    }

  private:
    double attack_;
    double decay_;
    float sustain_;
    double release_;
    int sampleRate_;
    double gate_ = 0;
};

}  // namespace engine::synth
