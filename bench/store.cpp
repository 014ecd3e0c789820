// The save store: flushing and loading 5,000 keys, against a plain write + fsync of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

// The stores and the direct calls of Encode share this text, so that the raw write gets the same
// bytes as the store would encode.
constexpr const char* kFormat = "bench-save 1";

std::string MakeTempDir() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer; the returned string is
    // a copy made before that buffer goes away.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "flightdeck-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A store shaped like a late game: line levels, states, balances as text, timers.
void Fill(engine::PrefStore& store) {
    for (int i = 0; i < 5000; ++i) {
        // The two numbers together are different for each i, so all 5,000 keys are distinct. For i
        // = 47 the key starts with "LandStrip_4_2_", and as 47 % 4 is 3 it ends in "TIMER" and
        // holds about 17.39.
        std::string key =
            "LandStrip_" + std::to_string(i / 15 + 1) + "_" + std::to_string(i % 15) + "_";
        switch (i % 4) {
            case 0:
                store.SetInt(key + "LEVEL", i * 7);
                break;
            case 1:
                store.SetString(key + "UNLOCK_STATE", "WaitUnlock");
                break;
            case 2:
                // The exponent stays between 10 and 98, so the text has the same length in each of
                // these entries; i = 2 gives 1.23456789012345E+12.
                store.SetString(key + "GOLD", "1.23456789012345E+" + std::to_string(10 + i % 90));
                break;
            default:
                store.SetFloat(key + "TIMER", static_cast<float>(i) * 0.37f);
                break;
        }
    }
}

// In seconds, written by RatioReporter and read by main once the runs are over; 0 means that the
// benchmark has not run.
double flushSeconds = 0, rawSeconds = 0;

void BM_Flush5000Keys(benchmark::State& state) {
    std::string dir = MakeTempDir();
    engine::PrefStore store(dir, kFormat);
    Fill(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Flush());
    state.counters["bytes"] =
        static_cast<double>(engine::savefile::Encode(store.Values(), kFormat).size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Flush5000Keys)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RawWriteAndSyncSameBytes(benchmark::State& state) {
    std::string dir = MakeTempDir();
    engine::PrefStore store(dir, kFormat);
    Fill(store);
    // Encoded once, ahead of the loop, so that only the opening, writing, syncing and closing of
    // the file are timed.
    std::string bytes = engine::savefile::Encode(store.Values(), kFormat);
    std::string path = dir + "/raw.bin";
    for (auto _ : state) {
        // Truncating makes each iteration write the file from empty instead of over the old
        // contents.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawWriteAndSyncSameBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Load5000Keys(benchmark::State& state) {
    std::string dir = MakeTempDir();
    {
        // The first store is flushed and gone before the second one opens the same directory, so
        // what the loop loads can only come from the disk.
        engine::PrefStore store(dir, kFormat);
        Fill(store);
        store.Flush();
    }
    engine::PrefStore store(dir, kFormat);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Load());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Load5000Keys)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps the mean of the flush and the raw write to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // The adjusted time comes in the unit the benchmark was registered with, so dividing by 1e3
    // holds only while both use kMillisecond: 4.2 becomes 0.0042 s. A change of unit there needs a
    // change here.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            double seconds = run.GetAdjustedRealTime() / 1e3;  // reported in milliseconds
            // Matched by a part of the name, because the full one also carries settings such as
            // the minimum time.
            if (run.benchmark_name().find("Flush5000") != std::string::npos) flushSeconds = seconds;
            if (run.benchmark_name().find("RawWrite") != std::string::npos) rawSeconds = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Guards the division when a filter has left out the raw write. A flush of 6 ms against a
    // write of 5 ms prints 1.20x.
    if (rawSeconds > 0)
        std::printf("flush / raw write+fsync of the same bytes: %.2fx (goal: within 1.5x)\n",
                    flushSeconds / rawSeconds);
    return 0;
}
