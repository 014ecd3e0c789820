/*
 * Gathers samples during a run and writes them with the game's summary as JSON at the end. Without
 * a path no report object is made, and both the sampling and the writing turn into no-ops.
 */
#include "ReportFile.h"

#include <unistd.h>

#include <fstream>

#include "boot/AutoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/ObjectPool.h"

namespace {
constexpr double kSampleSeconds = 600;
}

ReportFile::ReportFile(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) report_.emplace();
}

long ReportFile::ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The second number in statm counts pages: with 4096-byte pages, 25600 of them give 102400 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void ReportFile::AfterFrame() {
    // The first sample falls on the first frame, as `nextSample_` starts at 0; the next are due at
    // 600 and 1200 seconds.
    if (!report_ || engine::Time::TimeSinceStart() < nextSample_) return;
    nextSample_ += kSampleSeconds;
    nlohmann::json pools = nlohmann::json::object();
    ObjectPool& pool = ObjectPool::Instance();
    for (const std::string& name : pool.InstanceNames())
        pools[name] = pool.CountsOf(name).created;
    samples_.push_back({{"gameSeconds", JsonNumber(engine::Time::TimeSinceStart())},
                        {"residentKB", ResidentKilobytes()},
                        {"pools", pools}});
}

bool ReportFile::Write() {
    if (!report_) return true;
    nlohmann::json summary = report_->Summary(AutoPlayer::Current());
    summary["residentKB"] = ResidentKilobytes();
    summary["samples"] = samples_;
    std::ofstream file(path_);
    file << summary.dump(1) << "\n";
    // A file that never opened fails here as well, so one test covers opening and writing.
    if (!file.flush()) {
        engine::Log::Error("The report cannot be written to " + path_);
        return false;
    }
    engine::Log::Info("Report written: " + path_);
    return true;
}
