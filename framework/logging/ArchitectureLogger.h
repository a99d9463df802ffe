#pragma once
// The framework's logger: a thin front over the platform's one log.
//
// It has no state of its own. Every call reads the platform log as it is at that
// moment, so switching the log off, changing its minimum level or its sinks takes
// effect on the next call of any existing ArchitectureLogger. Nothing here adds
// prefixes, timestamps or filters; a tag given by the caller is written in the
// house form "[tag] message".

#include <exception>
#include <string_view>

#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Object;
class LogSink;
}

namespace framework {

// The log types of the logger contract. Assert has no level of its own in the
// platform log and is written as an error.
enum class LogType { Error, Assert, Warning, Log, Exception };

platform::LogLevel ToLogLevel(LogType type);

class ArchitectureLogger {
public:
    void Log(LogType type, std::string_view message, const platform::Object* context = nullptr) const;
    void Log(LogType type, std::string_view tag, std::string_view message,
             const platform::Object* context = nullptr) const;
    // Info entries.
    void Log(std::string_view message) const;
    void Log(std::string_view tag, std::string_view message, const platform::Object* context = nullptr) const;
    void LogWarning(std::string_view tag, std::string_view message, const platform::Object* context = nullptr) const;
    void LogError(std::string_view tag, std::string_view message, const platform::Object* context = nullptr) const;
    void LogException(const std::exception& error, const platform::Object* context = nullptr) const;

    // The platform log's enabled switch.
    bool LogEnabled() const;
    void SetLogEnabled(bool enabled) const;
    // The platform log's minimum level; entries below it are dropped.
    void SetFilterLogType(LogType type) const;

    // Where entries go: the platform log's sinks.
    int AddSink(platform::LogSink& sink, bool captureWhenDisabled = false) const;
    void RemoveSink(int id) const;
};

HF_TYPE(ArchitectureLogger, "Architecture.Core.ArchitectureLogger", HF_NO_BASES, .module = "Framework")

} // namespace framework
