// The seventeen reference tables as start-up loads them (read, parse, typed rows), against
// reading the same files plainly in the same run; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"
#include "shell/Singleton.h"

namespace {

// Both the plain read and the byte count go over this list. A table that start-up loads but that
// is absent here would make the plain read look cheaper and the printed ratio too high.
const char* const kTables[] = {"world",   "boost",    "units",   "upgrade",     "upgradeline",
                               "ceo",     "ceoskill", "shop",    "achievement", "mission",
                               "tipgift", "tipguide", "tipnews", "spin",        "map",
                               "skill",   "language"};

std::string TableFile(const char* name) {
    return std::string(FLIGHTDECK_ASSETS_DIR) + "/refdata/" + name + ".txt";
}

long long TableBytes() {
    long long bytes = 0;
    std::string text;
    // A file that cannot be read adds nothing to the sum. The callers ask for it after their timed
    // loops, so this reading is not measured.
    for (const char* name : kTables)
        if (engine::ReadWholeFile(TableFile(name), text))
            bytes += static_cast<long long>(text.size());
    return bytes;
}

void BM_LoadAllTables(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Resources resources(FLIGHTDECK_ASSETS_DIR);
    // The loader finds its files through this shared pointer, which refers to a local object and
    // so has to be cleared before the function returns.
    engine::Resources::SetCurrent(&resources);
    for (auto _ : state) {
        RefDataMgr::InitBasic();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
    // Shows in the results that rows really were loaded; a zero here would mean the timing covers
    // no language data.
    state.counters["languageRows"] = static_cast<double>(RefLanguage::cacheMap.size());
    engine::Resources::SetCurrent(nullptr);
    Singletons::Reset();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_ReadTableFiles(benchmark::State& state) {
    std::string text;
    for (auto _ : state) {
        // One iteration reads the whole list, as one iteration of the other benchmark loads all
        // tables, so the two times per iteration can be divided directly.
        for (const char* name : kTables) {
            engine::ReadWholeFile(TableFile(name), text);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(BM_ReadTableFiles)->Unit(benchmark::kMicrosecond);

// Prints how many plain reads one start-up load costs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate rows such as a mean or a deviation are passed over. The accumulated time is in
        // seconds whatever unit is displayed, so 0.7 s over 350 iterations is kept as 0.002 s;
        // with repetitions the last one stays.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A benchmark left out by a filter reads as 0 from the map, and the line is then not
        // printed. With 3 ms for the load and 0.5 ms for the read it shows 6.0x.
        double load = seconds_["BM_LoadAllTables"], read = seconds_["BM_ReadTableFiles"];
        if (load > 0 && read > 0)
            std::printf("tables: %.3f ms per start-up load, %.3f ms plain read, ratio %.1fx\n",
                        load * 1e3, read * 1e3, load / read);
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
