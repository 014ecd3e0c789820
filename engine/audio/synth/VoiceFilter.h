/*
 * Filters one voice sample by sample. SetCutoff derives the coefficients, which start at zero, so
 * it has to run before the first Process and again whenever the cutoff moves. The two integrator
 * states carry over between samples, so each voice needs its own object.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// A state-variable filter (trapezoidal form): stable while its cutoff moves, which the
// per-note sweeps need.
class VoiceFilter {
  public:
    VoiceFilter(FilterType type, float resonance, int sampleRate)
        : type_(type), k_(1.0f / resonance), sampleRate_(sampleRate) {}

    void SetCutoff(double hz) {
        // The upper limit keeps the tangent below its pole at half the sample rate; at 8000 Hz the
        // cutoff stops at 3600.
        hz = std::clamp(hz, 20.0, 0.45 * sampleRate_);
        double g = std::tan(3.14159265358979323846 * hz / sampleRate_);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float Process(float x) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (type_) {
            case FilterType::LowPass:
                return static_cast<float>(v2);
            case FilterType::HighPass:
                return static_cast<float>(x - k_ * v1 - v2);
            case FilterType::BandPass:
                return static_cast<float>(k_ * v1);  // unit gain at the centre, whatever the Q
            case FilterType::None:
                break;
        }
        return x;
    }

  private:
    FilterType type_;
    // Damping, the inverse of the resonance, which therefore must not be zero.
    double k_;
    int sampleRate_;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace engine::synth
