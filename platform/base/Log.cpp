/*
 * Sends log messages to the active captures and, when echo is on, to stderr. One shared LogState
 * holds the minimum level, the echo flag and the capture targets; Write reads it and the setters
 * change it. A LogCapture adds its record list on construction, and on destruction removes it and
 * restores the earlier echo flag.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace duel {

namespace {
struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    std::vector<std::vector<LogRecord>*> targets;
};
// Built on the first call, so logging works even from another file's static initializer.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string_view ToString(LogLevel level) {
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

namespace log {

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The filter comes first, so captures miss messages below the minimum too.
    if (level < s.minimum) return;
    for (auto* target : s.targets) target->push_back(LogRecord{level, std::string(message)});
    if (s.echo) {
        // A string_view need not end in a null, so the precision passes its length.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                     ToString(level).data(), static_cast<int>(message.size()), message.data());
    }
}

void SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel MinimumLevel() {
    return State().minimum;
}
void SetEchoToStderr(bool echo) {
    State().echo = echo;
}

}  // namespace log

// The old echo flag is read before the body overwrites it, so nested captures restore it when
// destroyed in reverse order.
LogCapture::LogCapture(bool echo) : echo_(echo), previousEcho_(State().echo) {
    State().targets.push_back(&records_);
    State().echo = echo_;
}

LogCapture::~LogCapture() {
    auto& targets = State().targets;
    targets.erase(std::remove(targets.begin(), targets.end(), &records_), targets.end());
    State().echo = previousEcho_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(
        records_.begin(), records_.end(), [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace duel
