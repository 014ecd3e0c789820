// Time to synthesise the game's clips from their recipes: each alone, and all of them as a
// start-up that made every clip at once would. With --wav-dir=DIR it also writes every clip to
// DIR/<name>.wav (16-bit mono) for listening.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SynthesizedClips.h"
#include "engine/core/Files.h"

namespace {

// Each name is the stem of a recipe file under Sound, and also names the benchmark and the WAV
// file.
const char* const kClips[] = {"click",    "upgrade", "unlock", "money",    "BeforeBoom",
                              "BombBoom", "dead",    "boom",   "BGM_idle", "BGM_battle"};

std::string Recipe(const std::string& name) {
    std::string text;
    engine::ReadWholeFile(std::string(FLIGHTDECK_ASSETS_DIR) + "/Sound/" + name + ".json", text);
    return text;
}

void BM_SynthesizeClip(benchmark::State& state, const std::string& name) {
    // The recipe is read before the loop, so the file access is not timed.
    const std::string recipe = Recipe(name);
    std::shared_ptr<const engine::AudioClip> clip;
    for (auto _ : state) {
        clip = engine::ClipFromRecipe("Sound/" + name, recipe);
        benchmark::DoNotOptimize(clip->Samples().data());
    }
    state.counters["clip_s"] = clip->Length();
    // Samples are floats of 4 bytes: 44100 of them give 176400 bytes, about 172.3 KiB.
    state.counters["KiB"] = static_cast<double>(clip->Samples().size() * sizeof(float)) / 1024;
}

void BM_SynthesizeAllClips(benchmark::State& state) {
    std::vector<std::string> recipes;
    for (const char* name : kClips)
        recipes.push_back(Recipe(name));
    size_t bytes = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the size of one full set however many
        // iterations run.
        bytes = 0;
        for (size_t i = 0; i < recipes.size(); ++i) {
            auto clip = engine::ClipFromRecipe(kClips[i], recipes[i]);
            bytes += clip->Samples().size() * sizeof(float);
        }
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1024 * 1024);
}

void WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order, which fits the little-endian WAV format on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto count = static_cast<std::uint32_t>(clip.Samples().size());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte start: 1000 samples give 2036 in a file of 2044
    // bytes.
    u32(36 + count * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, at two bytes a sample: 88200 for a rate of 44100. The block size and the
    // bits per sample follow.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(count * 2);
    for (float x : clip.Samples()) {
        // Clamping comes first so that the result fits 16 bits: 1.5 becomes 32767 and -1.5 becomes
        // -32767, while 0.5 rounds to 16384.
        auto sample = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
        out.write(reinterpret_cast<const char*>(&sample), 2);
    }
}

// The folder has to exist already, as opening an ofstream creates no directories.
void WriteAllWavs(const std::string& folder) {
    for (const char* name : kClips) {
        auto clip = engine::ClipFromRecipe(name, Recipe(name));
        std::string path = folder + "/" + name + ".wav";
        WriteWav(path, *clip);
        std::printf("%s: %.3f s at %d Hz\n", path.c_str(), clip->Length(), clip->sampleRate);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    const char* wavOption = "--wav-dir=";
    for (int i = 0; i < argc; ++i) {
        // The option is handled here and kept from the benchmark library: "--wav-dir=out" writes
        // to "out" during parsing, and the benchmarks still run afterwards. The program name stays
        // first in `args`.
        if (std::strncmp(argv[i], wavOption, std::strlen(wavOption)) == 0)
            WriteAllWavs(argv[i] + std::strlen(wavOption));
        else
            args.push_back(argv[i]);
    }
    for (const char* name : kClips)
        benchmark::RegisterBenchmark((std::string("BM_SynthesizeClip/") + name).c_str(),
                                     BM_SynthesizeClip, std::string(name))
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SynthesizeAllClips", BM_SynthesizeAllClips)
        ->Unit(benchmark::kMillisecond);
    // Initialize takes out the flags it recognises and lowers the count, so it needs a variable it
    // can change.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
