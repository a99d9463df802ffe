/*
 * Forwards framework log calls to the platform log as they arrive. Typed calls get their level
 * from ToLogLevel and tagged ones their text from Tagged; the others go straight to the platform
 * call for their level. The setters can be const because they change the platform log and not the
 * logger.
 */
#include "framework/logging/ArchitectureLogger.h"

#include <string>

namespace framework {

namespace {
// The three extra characters are '[' and "] ": tag "Net" with message "up" gives "[Net] up", 3 + 2
// + 3 = 8. An empty tag still leaves its brackets.
std::string Tagged(std::string_view tag, std::string_view message) {
    std::string text;
    text.reserve(tag.size() + message.size() + 3);
    text += '[';
    text += tag;
    text += "] ";
    text += message;
    return text;
}
} // namespace

platform::LogLevel ToLogLevel(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assert: return platform::LogLevel::Error;
    case LogType::Warning: return platform::LogLevel::Warning;
    case LogType::Log: return platform::LogLevel::Info;
    case LogType::Exception: return platform::LogLevel::Exception;
    }
    // Reached just by a value outside the enumerators, such as one cast from an integer.
    return platform::LogLevel::Info;
}

void ArchitectureLogger::Log(LogType type, std::string_view message, const platform::Object* context) const {
    platform::Log::Write(ToLogLevel(type), message, context);
}

void ArchitectureLogger::Log(LogType type, std::string_view tag, std::string_view message,
                             const platform::Object* context) const {
    // The tagged text is built before the call, so it costs a string even when the entry is then
    // dropped.
    platform::Log::Write(ToLogLevel(type), Tagged(tag, message), context);
}

void ArchitectureLogger::Log(std::string_view message) const { platform::Log::Info(message); }

void ArchitectureLogger::Log(std::string_view tag, std::string_view message, const platform::Object* context) const {
    platform::Log::Info(Tagged(tag, message), context);
}

void ArchitectureLogger::LogWarning(std::string_view tag, std::string_view message,
                                    const platform::Object* context) const {
    platform::Log::Warning(Tagged(tag, message), context);
}

void ArchitectureLogger::LogError(std::string_view tag, std::string_view message,
                                  const platform::Object* context) const {
    platform::Log::Error(Tagged(tag, message), context);
}

void ArchitectureLogger::LogException(const std::exception& error, const platform::Object* context) const {
    // Hands over the exception object itself, whereas Log with LogType::Exception passes text at
    // that level.
    platform::Log::Exception(error, context);
}

bool ArchitectureLogger::LogEnabled() const { return platform::Log::Enabled(); }
void ArchitectureLogger::SetLogEnabled(bool enabled) const { platform::Log::SetEnabled(enabled); }
// Uses the same mapping as entries do, so Assert and Error set the same minimum.
void ArchitectureLogger::SetFilterLogType(LogType type) const { platform::Log::SetMinimumLevel(ToLogLevel(type)); }

int ArchitectureLogger::AddSink(platform::LogSink& sink, bool captureWhenDisabled) const {
    return platform::Log::AddSink(&sink, captureWhenDisabled);
}
void ArchitectureLogger::RemoveSink(int id) const { platform::Log::RemoveSink(id); }

} // namespace framework
