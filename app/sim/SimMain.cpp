#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "AssetsDir.h"
#include "sim/SimRun.h"

namespace {

const char* kUsage =
    "flightdeck-sim: plays the game headless and writes its progression as CSV\n"
    "  --mode fast|full     fast: the deck's timing model; full: the real agents at 60 Hz (fast)\n"
    "  --strategy NAME      greedy, strips or idle (greedy)\n"
    "  --hours H            simulated hours (24)\n"
    "  --seed N             the run's chance draws (1)\n"
    "  --no-ads             no advertisement: no prestige steps, no advertisement boosts\n"
    "  --breaks PLAY,AWAY   minutes of play, then minutes away, over and over\n"
    "  --sample SECONDS     one CSV row every SECONDS of simulated time (60)\n"
    "  --csv FILE           where the CSV goes (standard output)\n"
    "  --assets DIR         the game's assets\n";

bool ParseBreaks(const std::string& text, sim::SimOptions& options) {
    auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    options.playMinutes = std::atof(text.substr(0, comma).c_str());
    options.awayMinutes = std::atof(text.substr(comma + 1).c_str());
    return options.playMinutes > 0 && options.awayMinutes >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    options.assetsDir = DefaultAssetsDir();
    std::string csvPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        bool ok = true;
        if (arg == "--mode") {
            std::string mode = value();
            ok = mode == "fast" || mode == "full";
            options.full = mode == "full";
        } else if (arg == "--strategy") {
            ok = sim::ParseStrategy(value(), options.strategy);
        } else if (arg == "--hours") {
            options.hours = std::atof(value().c_str());
            ok = options.hours > 0;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
        } else if (arg == "--no-ads") {
            options.ads = false;
        } else if (arg == "--breaks") {
            ok = ParseBreaks(value(), options);
        } else if (arg == "--sample") {
            options.sampleSeconds = std::atof(value().c_str());
            ok = options.sampleSeconds > 0;
        } else if (arg == "--csv") {
            csvPath = value();
        } else if (arg == "--assets") {
            options.assetsDir = value();
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "flightdeck-sim: cannot read %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    std::ofstream file;
    if (!csvPath.empty()) file.open(csvPath);
    std::ostream& csv = csvPath.empty() ? std::cout : file;
    sim::SimSummary summary = sim::RunSim(options, csv);
    std::fprintf(stderr,
                 "flightdeck-sim: %s %s, %.1f simulated hours in %.2f s of wall time "
                 "(%.0f simulated hours per second), earned %.6g, world %d\n",
                 options.full ? "full" : "fast", sim::StrategyName(options.strategy),
                 summary.simulatedSeconds / 3600.0, summary.wallSeconds,
                 summary.simulatedSeconds / 3600.0 / std::max(summary.wallSeconds, 1e-9),
                 summary.earned, summary.world);
    return 0;
}
