/*
 * Finishes a mixed buffer in place: echo, tone filtering, level and the trimmed end. The echo and
 * the tone filter keep state from sample to sample and both go through RunOver, which for a loop
 * first brings that state to what the end of the buffer would leave. ApplyEcho may lengthen a
 * one-shot and TrimTail may shorten it, so the buffer's size can change between steps.
 */
#include "engine/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kDcCutoff = 20;     // Hz
constexpr float kSilence = 0.0003f;  // about -70 dB below full scale
constexpr double kEndFadeSeconds = 0.01;
constexpr double kLongestEchoTail = 8;  // seconds
// The DC blocker forgets its past within a few tens of milliseconds; the low pass sooner.
constexpr double kToneSettleSeconds = 0.25;

// Runs `step` over every sample. For a loop, the last `warmUp` samples (going round as often
// as needed) run first without being written, so that the state at the start is the state the
// end leaves behind.
template <typename Step>
void RunOver(std::vector<float>& samples, bool circular, size_t warmUp, Step step) {
    const size_t count = samples.size();
    if (circular && count > 0) {
        // Picks the start so that the warm-up ends on the last sample. With 100 samples and a
        // warm-up of 250 it starts at 50 and goes round until index 0 comes next. The outer modulo
        // turns 100 into 0 when the warm-up is a whole number of rounds.
        size_t index = (count - warmUp % count) % count;
        for (size_t k = 0; k < warmUp; ++k) {
            step(samples[index]);
            if (++index == count) index = 0;
        }
    }
    for (float& x : samples)
        x = step(x);
}

class OnePoleLowPass {
  public:
    // Each sample moves the output by the fraction a_ towards the input. A higher cutoff brings a_
    // closer to 1, so the output follows more tightly.
    OnePoleLowPass(double cutoff, int sampleRate)
        : a_(1.0 - std::exp(-kTwoPi * cutoff / sampleRate)) {}
    double Process(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_;
    double y_ = 0;
};

}  // namespace

void ApplyEcho(const EchoSettings& echo, int delaySamples, int sampleRate, bool circular,
               std::vector<float>& samples) {
    if (echo.mix <= 0 || delaySamples <= 0 || samples.empty()) return;
    // Repeats until they fall below -60 dB.
    int repeats = echo.feedback > 0
                      ? static_cast<int>(std::ceil(std::log(0.001) / std::log(echo.feedback)))
                      : 1;
    // With feedback 0.5 there are 10 repeats; at a delay of 12000 samples and 48000 Hz they last
    // 2.5 seconds. The cap bounds the added length when feedback is close to 1.
    double tailSeconds =
        std::min(kLongestEchoTail, static_cast<double>(repeats) * delaySamples / sampleRate);
    size_t tail = static_cast<size_t>(tailSeconds * sampleRate);
    if (!circular) samples.resize(samples.size() + tail, 0.0f);

    std::vector<double> line(static_cast<size_t>(delaySamples), 0.0);
    size_t position = 0;
    OnePoleLowPass darken(echo.tone, sampleRate);
    const double feedback = echo.feedback;
    const double mix = echo.mix;
    // For a loop, the warm-up covers the tail plus one delay, so echoes of the loop's end are
    // already in the line at its first sample.
    RunOver(samples, circular, tail + delaySamples, [&](float x) {
        // The slot holds what was written delaySamples ago, so it must be read before it is
        // overwritten. The low pass sits inside the feedback path, which makes each repeat darker
        // than the last.
        double wet = darken.Process(line[position]);
        line[position] = x + feedback * wet;
        position = position + 1 == line.size() ? 0 : position + 1;
        return static_cast<float>(x + mix * wet);
    });
}

void ApplyTone(float cutoff, int sampleRate, bool circular, std::vector<float>& samples) {
    // Without a cutoff the filter is never run; it only needs some valid value to be built.
    OnePoleLowPass lowPass(cutoff > 0 ? cutoff : 0.45 * sampleRate, sampleRate);
    const bool smooth = cutoff > 0;
    const double r = 1.0 - kTwoPi * kDcCutoff / sampleRate;
    double lastIn = 0, lastOut = 0;
    RunOver(samples, circular, static_cast<size_t>(kToneSettleSeconds * sampleRate), [&](float x) {
        double in = smooth ? lowPass.Process(x) : x;
        // A constant input adds no difference, so any offset dies away by the factor r per sample,
        // about 0.9974 at 48000 Hz.
        lastOut = in - lastIn + r * lastOut;
        lastIn = in;
        return static_cast<float>(lastOut);
    });
}

void Normalise(float peak, std::vector<float>& samples) {
    float loudest = 0;
    for (float x : samples)
        loudest = std::max(loudest, std::abs(x));
    // Avoids dividing by zero, or blowing up rounding noise, in a silent buffer.
    if (loudest < 1e-9f) return;
    float scale = peak / loudest;
    for (float& x : samples)
        x *= scale;
}

void TrimTail(int sampleRate, std::vector<float>& samples) {
    size_t end = samples.size();
    // The threshold is an absolute level, so what gets cut depends on the gain already applied to
    // the samples.
    while (end > 0 && std::abs(samples[end - 1]) < kSilence)
        --end;
    size_t fade = static_cast<size_t>(kEndFadeSeconds * sampleRate);
    // Keeps up to 10 ms past the last audible sample, so that the fade falls mostly on the quiet
    // part.
    end = std::min(samples.size(), end + fade);
    samples.resize(end);
    fade = std::min(fade, end);
    // Counts back from the end: the last sample is multiplied by exactly 0, earlier ones by
    // steadily more.
    for (size_t i = 0; i < fade; ++i)
        samples[end - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace engine::synth
