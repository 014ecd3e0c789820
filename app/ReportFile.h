#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/RunReport.h"

// The `--report FILE` of a run: the game's summary (RunReport) at exit, with samples taken every
// ten minutes of game time of the resident memory and of the instances each pooled name has, so
// that a long run can tell growth that stops from growth that does not.
class ReportFile {
  public:
    // An empty path writes nothing.
    explicit ReportFile(std::string path);

    // After each frame: a sample when its time has come.
    void AfterFrame();
    // The summary with the samples; false (and an error line) when the file cannot be written.
    bool Write();

    // Kilobytes of memory the process holds in RAM; 0 where the system does not say.
    static long ResidentKilobytes();

  private:
    std::string path_;
    std::optional<RunReport> report_;
    nlohmann::json samples_ = nlohmann::json::array();
    double nextSample_ = 0;
};
