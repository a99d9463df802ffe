#pragma once
// The one logger. Messages start with a tag in square brackets ("[Scene] ...").
// Sinks receive every entry at or above the minimum level; SetEnabled(false)
// silences every sink except those registered with captureWhenDisabled (the
// test sink, the run's log file), so a release build's "debug log off" still
// lets tests assert and keeps warnings and errors in the data folder.
// Thread-safe: sinks are called under one lock, in registration order.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;
template <class... A>
class Event;

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stack;  // exception type for Exception entries, else empty
    int contextInstanceId = 0;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Keeps every entry in memory; tests look for lines and fail on unexpected errors.
class MemoryLogSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    // Entries at Error level or above.
    std::vector<LogEntry> Errors() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// The console; entries below `minimum` are left out.
class StderrLogSink : public LogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(const LogEntry& entry) override;

private:
    LogLevel minimum_;
};

// Appends one line per entry at or above `minimum`, with the local time
// ("2026-05-01 14:03:07 Warning: ..."); warnings and errors are flushed at once.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path, LogLevel minimum = LogLevel::Info);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    void Write(const LogEntry& entry) override;
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    LogLevel minimum_;
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void SetMinimumLevel(LogLevel level);

    // Raised after the sinks for every entry they would see while logging is
    // enabled (crash reporting, in-game consoles). Include Event.h to use it.
    // A listener's own log lines do not raise it again, and its exceptions are
    // logged without stopping the others. Listeners run on the logging thread.
    static Event<const LogEntry&>& OnMessage();

    // Returns an id for RemoveSink. The log does not own the sink.
    static int AddSink(LogSink* sink, bool captureWhenDisabled = false);
    static void RemoveSink(int id);
};

// Registers a sink for its own lifetime (tests, the app's file log).
class ScopedLogSink {
public:
    ScopedLogSink(LogSink& sink, bool captureWhenDisabled = false)
        : id_(Log::AddSink(&sink, captureWhenDisabled)) {}
    ~ScopedLogSink() { Log::RemoveSink(id_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int id_;
};

} // namespace platform
