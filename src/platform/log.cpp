/*
 * Hands log lines to whichever log is current on the calling thread. A Scope makes a log current
 * and puts the previous one back when it ends, so scopes nest, and the log must outlive its scope.
 * logLine formats a line and passes it to that log, whose write filters by level before it calls
 * the sink.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tallowby {

namespace {
thread_local Log* currentLog = nullptr;
}

Log::Sink Log::standardError() {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_level(spdlog::level::debug);
    logger->set_pattern("%H:%M:%S.%e %l: %v");
    return [logger](LogLevel level, std::string_view line) {
        const auto kind = level == LogLevel::Error     ? spdlog::level::err
                          : level == LogLevel::Warning ? spdlog::level::warn
                                                       : spdlog::level::debug;
        // Passed as a plain view and not as a format, so braces in the line stay as they are.
        logger->log(kind, spdlog::string_view_t(line.data(), line.size()));
    };
}

void Log::write(LogLevel level, std::string_view line) const {
    if (sink_ && (level != LogLevel::Debug || debugEnabled_)) sink_(level, line);
}

Log::Scope::Scope(Log& log) : previous_(std::exchange(currentLog, &log)) {}

Log::Scope::~Scope() {
    currentLog = previous_;
}

void logLine(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Checked before formatting, so a dropped debug line costs no string.
    if (level == LogLevel::Debug && !(currentLog && currentLog->debugEnabled())) return;
    const std::string line = fmt::vformat(format, args);
    if (currentLog) {
        currentLog->write(level, line);
    } else {
        Log::standardError()(level, line);
    }
}

}  // namespace tallowby
