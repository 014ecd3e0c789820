/*
 * Turns each event into a line of JSON and hands it to the current sink, a custom one if set, else
 * the local one. The local sink appends to a file in the preference store's directory, or keeps
 * recent lines in memory while there is no directory. The directory is looked up for each event,
 * so output moves to the file once a store exists.
 */
#include "engine/services/Analytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

// Not owned: whoever sets a sink must keep it alive until it is replaced or reset with nullptr.
AnalyticsSink* customSink = nullptr;

std::string SaveDirectory() {
    return PrefStore::HasCurrent() ? PrefStore::Current().Directory() : std::string();
}

}  // namespace

std::string Analytics::ToJsonLine(std::string_view event, const std::vector<AnalyticsValue>& args) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& arg : args)
        std::visit([&values](const auto& value) { values.push_back(value); }, arg);
    nlohmann::ordered_json line = {{"event", std::string(event)}, {"args", std::move(values)}};
    // Bad UTF-8 in a name must not stop the game: replace it instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalyticsSink::Report(std::string_view event, const std::vector<AnalyticsValue>& args) {
    std::string line = Analytics::ToJsonLine(event, args);
    Log::Debug("Analytics " + line);
    std::string directory = SaveDirectory();
    if (directory.empty()) {
        // Dropping the oldest line before adding keeps the list at 256 at most.
        if (memoryLines_.size() >= kMemoryLines) memoryLines_.erase(memoryLines_.begin());
        memoryLines_.push_back(std::move(line));
        return;
    }
    // The store creates its folder on its first flush; an event may come before that.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    // Opened and closed for each event, so no line waits in a stream buffer between events.
    std::ofstream file(directory + "/" + kFileName, std::ios::app | std::ios::binary);
    if (!file) {
        Log::Warning(std::string("Analytics: cannot open ") + kFileName + " in " + directory);
        return;
    }
    file << line << '\n';
}

void Analytics::Event(std::string_view name, const std::vector<AnalyticsValue>& args) {
    Current().Report(name, args);
}

void Analytics::SetSink(AnalyticsSink* sink) {
    customSink = sink;
}

AnalyticsSink& Analytics::Current() {
    return customSink ? *customSink : Local();
}

LocalAnalyticsSink& Analytics::Local() {
    static LocalAnalyticsSink sink;
    return sink;
}

}  // namespace engine
