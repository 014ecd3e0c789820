/*
 * Tabulates one sine cycle; the extra last entry lets SineOfPhase read index + 1 without wrapping.
 */
#include "engine/audio/synth/Oscillator.h"

namespace engine::synth::detail {

const std::array<float, kSineTableSize + 1> kSineTable = [] {
    std::array<float, kSineTableSize + 1> values{};
    for (int i = 0; i <= kSineTableSize; ++i)
        values[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize));
    return values;
}();

}  // namespace engine::synth::detail
