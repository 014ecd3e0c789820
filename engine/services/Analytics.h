#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of an analytics event.
using AnalyticsValue = std::variant<int, double, std::string>;

// Where analytics events go. The publisher's service plugs in here; the game never waits for it.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void Report(std::string_view event, const std::vector<AnalyticsValue>& args) = 0;
};

// The local sink: one JSON line per event appended to "analytics.jsonl" beside the save, and a
// debug log line. Without a save folder the lines are only kept in memory (the latest ones).
class LocalAnalyticsSink : public AnalyticsSink {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr size_t kMemoryLines = 256;

    void Report(std::string_view event, const std::vector<AnalyticsValue>& args) override;
    // Lines kept while there is no save folder, oldest first.
    const std::vector<std::string>& MemoryLines() const { return memoryLines_; }

  private:
    std::vector<std::string> memoryLines_;
};

// The process-wide entry the game reports through.
class Analytics {
  public:
    static void Event(std::string_view name, const std::vector<AnalyticsValue>& args = {});
    // nullptr goes back to the local sink.
    static void SetSink(AnalyticsSink* sink);
    static AnalyticsSink& Current();
    static LocalAnalyticsSink& Local();
    // {"event":"LandStrip_Unlock","args":[1,2]}
    static std::string ToJsonLine(std::string_view event, const std::vector<AnalyticsValue>& args);
};

}  // namespace engine
