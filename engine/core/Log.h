#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The one log of the process. Lines go to standard error (from the minimum level up) and to any
// sinks; tests capture lines with LogCapture.
class Log {
  public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line written while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
