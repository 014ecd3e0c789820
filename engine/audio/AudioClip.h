#pragma once
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono samples in [-1, 1].
struct AudioClip {
    std::string path;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0;
    }
};

}  // namespace engine
