/*
 * Keeps the process's log state and hands each message to standard error and to the registered
 * sinks. The console level filters only standard error; sinks receive every level. LogCapture is
 * such a sink, registered for the length of its own life.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// Created on first use, so logging also works while other static objects are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level >= state.consoleLevel) {
        // A string_view need not end in a zero, so lengths are passed along.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(message)};
    // A sink may remove itself while it runs, so deliver to a copy.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks)
        sink(entry);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
LogLevel Log::ConsoleLevel() {
    return State().consoleLevel;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids rise from 1 and are not handed out again after a removal.
    int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : entries_)
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& entry : entries_)
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const auto& entry : entries_)
        if (entry.level == level) ++count;
    return count;
}

}  // namespace engine
