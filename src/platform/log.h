#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace tallowby {

/// Warnings are for what support must be able to see, though the game goes on as it should: a file
/// found damaged, a refusal of the backend.
enum class LogLevel { Debug, Warning, Error };

/// One game's log. Debug lines obey the run's switch; warnings and errors are always written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// A sink that writes time-stamped lines to standard error.
    static Sink standardError();

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void setDebugEnabled(bool enabled) { debugEnabled_ = enabled; }
    bool debugEnabled() const { return debugEnabled_; }
    void write(LogLevel level, std::string_view line) const;

    /// Routes this thread's log lines to a log for as long as it lives.
    class Scope {
    public:
        explicit Scope(Log& log);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Log* previous_;
    };

private:
    Sink sink_;
    bool debugEnabled_ = true;
};

/// Writes to the thread's current log. With none, errors go to standard error and the rest nowhere.
void logLine(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace tallowby
