#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

namespace detail {
constexpr int kSineTableSize = 4096;
extern const std::array<float, kSineTableSize + 1> kSineTable;
}  // namespace detail

inline double WrapPhase(double phase) {
    return phase - std::floor(phase);
}

// sin(2π phase) from a table: fast, and the same on every run.
inline float SineOfPhase(double phase) {
    const auto& table = detail::kSineTable;
    double position = WrapPhase(phase) * detail::kSineTableSize;
    int index = static_cast<int>(position);
    float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// One oscillator voice of a fixed waveform, so that the inner loops carry no switch. The phase
// runs in cycles [0, 1); square and saw are band-limited (poly-BLEP) so that high notes stay
// smooth instead of buzzing with aliases.
template <Waveform W>
class Oscillator {
  public:
    Oscillator(float duty, std::uint32_t seed) : duty_(duty), noise_(seed ? seed : 0x9e3779b9u) {}

    // The next sample; `step` is the frequency over the sample rate, `phaseOffset` (in cycles)
    // adds phase modulation.
    float Next(double step, double phaseOffset = 0) {
        double t = phaseOffset != 0 ? WrapPhase(phase_ + phaseOffset) : phase_;
        double value = 0;
        if constexpr (W == Waveform::Sine) {
            value = SineOfPhase(t);
        } else if constexpr (W == Waveform::Triangle) {
            value = 4 * std::abs(t - 0.5) - 1;
        } else if constexpr (W == Waveform::Saw) {
            value = 2 * t - 1 - PolyBlep(t, step);
        } else if constexpr (W == Waveform::Square) {
            value = (t < duty_ ? 1.0 : -1.0) + PolyBlep(t, step) -
                    PolyBlep(WrapPhase(t + 1 - duty_), step);
        } else {
            // xorshift32: cheap, and the same sequence for the same seed everywhere.
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            value = static_cast<double>(noise_) / 2147483648.0 - 1.0;
        }
        phase_ += step;
        if (phase_ >= 1) phase_ -= std::floor(phase_);
        return static_cast<float>(value);
    }

  private:
    // The correction that takes the corner off a jump of 2 at phase 0, spread over one sample.
    static double PolyBlep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1;
        }
        if (t > 1 - dt) {
            t = (t - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }

    float duty_;
    double phase_ = 0;
    std::uint32_t noise_;
};

}  // namespace engine::synth
