#pragma once
// The engine's log: one process-wide sink stack, levels, and a capture for tests.
//
// Messages go to every installed sink (the default sink prints to stderr). A
// LogCapture installed in a test records every message until it goes out of
// scope, so a test can assert on the exact texts the game logs.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
};

namespace log {

void Write(LogLevel level, std::string_view message);

// Messages below this level are dropped before formatting reaches the sinks.
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();

// When false the default stderr sink stays quiet (captures still see everything).
void SetEchoToStderr(bool echo);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (MinimumLevel() <= LogLevel::Debug)
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (MinimumLevel() <= LogLevel::Info)
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace log

// Records every message written while it is alive (nests; innermost and outer both see them).
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return records_; }
    // True when some message at `level` contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { records_.clear(); }

  private:
    std::vector<LogRecord> records_;
    bool echo_;
    bool previousEcho_;
};

}  // namespace duel
