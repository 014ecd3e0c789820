#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono samples in [-1, 1]. A long clip whose length is known in advance (a
// music loop) may render its samples on first use instead: a run that never plays it for real
// (headless, with the null backend) never pays for them.
struct AudioClip {
    std::string path;
    int sampleRate = 44100;
    mutable std::vector<float> samples;

    mutable std::function<std::vector<float>()> render;  // set for clips rendered on first use
    std::size_t renderedCount = 0;  // their sample count, known before rendering

    const std::vector<float>& Samples() const {
        if (render) {
            samples = render();
            render = nullptr;
        }
        return samples;
    }
    std::size_t SampleCount() const { return render ? renderedCount : samples.size(); }
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(SampleCount()) / sampleRate : 0;
    }
};

}  // namespace engine
