#pragma once
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

// The last steps over a whole mix. For a loop (`circular`), every filter and the echo run
// around the buffer as if it had been playing forever, so that the end joins the start without
// a seam. A one-shot grows by the echo's tail instead.
void ApplyEcho(const EchoSettings& echo, int delaySamples, int sampleRate, bool circular,
               std::vector<float>& samples);
// A one-pole low pass at `cutoff` Hz (the gentle high end) and a DC blocker.
void ApplyTone(float cutoff, int sampleRate, bool circular, std::vector<float>& samples);
// Scales the loudest sample to `peak`; a silent buffer stays silent.
void Normalise(float peak, std::vector<float>& samples);
// Cuts the inaudible tail of a one-shot and fades its last milliseconds to zero.
void TrimTail(int sampleRate, std::vector<float>& samples);

}  // namespace engine::synth
