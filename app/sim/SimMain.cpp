/*
 * Turns the command line into one SimOptions, runs the simulation with it and prints a summary
 * line. Reports go to stderr, so the CSV on standard output stays free of them. With --compare the
 * first run's purchase log feeds two of the three further runs by pointer, so its summary has to
 * outlive them. The runs must follow one another: each installs a process-wide clock and resets
 * the game's singletons when it ends.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "AssetsDir.h"
#include "sim/SimRun.h"

namespace {

// The defaults in parentheses repeat the initialisers in SimOptions, so a change to one needs the
// other.
const char* kUsage =
    "flightdeck-sim: plays the game headless and writes its progression as CSV\n"
    "  --mode fast|full     fast: the deck's timing model; full: the real agents at 60 Hz (fast)\n"
    "  --strategy NAME      greedy, strips or idle (greedy)\n"
    "  --hours H            simulated hours (24)\n"
    "  --seed N             the run's chance draws (1)\n"
    "  --no-ads             no advertisement: no prestige steps, no advertisement boosts\n"
    "  --no-campaign        no battles and no campaign pots: the deck alone\n"
    "  --breaks PLAY,AWAY   minutes of play, then minutes away, over and over\n"
    "  --sample SECONDS     one CSV row every SECONDS of simulated time (60)\n"
    "  --csv FILE           where the CSV goes (standard output)\n"
    "  --compare            plays the full mode, then the fast mode on the full mode's purchases\n"
    "                       (its CSV in FILE.replay) and on its own, and the full mode on the\n"
    "                       same purchases with the next seed; prints how far their earnings "
    "differ\n"
    "  --assets DIR         the game's assets\n";

// Splits at the first comma: "30,480" gives 30 minutes of play and 480 away. Zero play is refused
// because the run takes it to mean no breaks; zero away passes. The fields are written before the
// check, which does no harm as the caller exits on false.
bool ParseBreaks(const std::string& text, sim::SimOptions& options) {
    auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    options.playMinutes = std::atof(text.substr(0, comma).c_str());
    options.awayMinutes = std::atof(text.substr(comma + 1).c_str());
    return options.playMinutes > 0 && options.awayMinutes >= 0;
}

void Report(const sim::SimOptions& options, const sim::SimSummary& summary) {
    // The floor keeps the division finite when the measured wall time is zero.
    double speed = summary.simulatedSeconds / 3600.0 / std::max(summary.wallSeconds, 1e-9);
    // The speed loses decimals as it grows: 4.2 prints as 4.20, 48 as 48.0 and 250 as 250.
    std::fprintf(stderr,
                 "flightdeck-sim: %s %s%s, %.1f simulated hours in %.2f s of wall time "
                 "(%.*f simulated hours per second), earned %.6g, world %d\n",
                 options.full ? "full" : "fast", sim::StrategyName(options.strategy),
                 options.replay ? " on a full run's purchases" : "",
                 summary.simulatedSeconds / 3600.0, summary.wallSeconds,
                 speed < 10    ? 2
                 : speed < 100 ? 1
                               : 0,
                 speed, summary.earned, summary.world);
}

// Signed percentage: 110 against 100 gives +10. A zero reference also gives 0, so 0 does not prove
// that two runs agree.
double Difference(double value, double reference) {
    return reference != 0 ? 100.0 * (value / reference - 1.0) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    options.assetsDir = DefaultAssetsDir();
    std::string csvPath;
    bool compare = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves the loop past it, so a branch may call it only once.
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
            // atof returns 0 for text that is no number, so this test refuses that too.
            ok = options.hours > 0;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
        } else if (arg == "--no-ads") {
            options.ads = false;
        } else if (arg == "--no-campaign") {
            options.campaign = false;
        } else if (arg == "--breaks") {
            ok = ParseBreaks(value(), options);
        } else if (arg == "--sample") {
            options.sampleSeconds = std::atof(value().c_str());
            ok = options.sampleSeconds > 0;
        } else if (arg == "--compare") {
            compare = true;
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
        // The message names the option, not its value, since value() moves i but leaves arg alone.
        if (!ok) {
            std::fprintf(stderr, "flightdeck-sim: cannot read %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    std::ofstream file;
    if (!csvPath.empty()) file.open(csvPath);
    std::ostream& csv = csvPath.empty() ? std::cout : file;
    // Set after the loop, so it overrides --mode wherever that stood.
    if (compare) options.full = true;
    sim::SimSummary summary = sim::RunSim(options, csv);
    Report(options, summary);
    if (!compare) return 0;
    // Takes the rows of runs whose CSV nobody asked for.
    std::ostringstream unused;
    sim::SimOptions fast = options;
    fast.full = false;
    fast.replay = &summary.purchases;
    std::ofstream replayFile;
    if (!csvPath.empty()) replayFile.open(csvPath + ".replay");
    // The cast gives both branches a common type; the two stream classes do not convert to each
    // other.
    sim::SimSummary replayed =
        sim::RunSim(fast, csvPath.empty() ? static_cast<std::ostream&>(unused) : replayFile);
    Report(fast, replayed);
    // Without the log the fast mode buys by its own strategy, still on the same seed.
    fast.replay = nullptr;
    sim::SimSummary own = sim::RunSim(fast, unused);
    Report(fast, own);
    // The full mode's own spread: its chance draws alone, on the same purchases.
    sim::SimOptions other = options;
    // Unsigned, so the highest seed wraps to 0.
    other.seed = options.seed + 1;
    other.replay = &summary.purchases;
    sim::SimSummary spread = sim::RunSim(other, unused);
    Report(other, spread);
    // Each percentage is measured against the first full run: 2.1e6 earned against 2e6 prints
    // +5.00 %.
    std::fprintf(stderr,
                 "flightdeck-sim: %s seed %u, fast against full: %+.2f %% on the same purchases "
                 "(%.3g gold lent), %+.2f %% on its own; full seed %u on the same purchases: "
                 "%+.2f %%\n",
                 sim::StrategyName(options.strategy), options.seed,
                 Difference(replayed.earned, summary.earned), replayed.lent,
                 Difference(own.earned, summary.earned), other.seed,
                 Difference(spread.earned, summary.earned));
    // The differences do not affect the exit code.
    return 0;
}
