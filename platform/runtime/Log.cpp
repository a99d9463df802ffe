#include "platform/runtime/Log.h"

#include <cstdio>
#include <ctime>
#include <typeinfo>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace platform {

namespace {

struct SinkSlot {
    int id;
    LogSink* sink;
    bool captureWhenDisabled;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string FormatLine(const LogEntry& entry) {
    std::string line;
    line.reserve(entry.message.size() + 12);
    line += ToString(entry.level);
    line += ": ";
    line += entry.message;
    if (!entry.stack.empty()) {
        line += " (";
        line += entry.stack;
        line += ')';
    }
    return line;
}

// Set while OnMessage listeners run on this thread, so that what they log
// reaches the sinks but does not raise OnMessage again.
thread_local bool notifying = false;

void Notify(const LogEntry& entry) {
    if (notifying) return;
    notifying = true;
    try {
        Log::OnMessage().Invoke(entry);
    } catch (...) {
        // The event logs its listeners' exceptions itself.
    }
    notifying = false;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "Log";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    }
    return "Log";
}

void MemoryLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> MemoryLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool MemoryLogSink::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool MemoryLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

std::vector<LogEntry> MemoryLogSink::Errors() const {
    std::lock_guard lock(mutex_);
    std::vector<LogEntry> out;
    for (const auto& e : entries_)
        if (e.level >= LogLevel::Error) out.push_back(e);
    return out;
}

void MemoryLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void StderrLogSink::Write(const LogEntry& entry) {
    if (entry.level < minimum_) return;
    std::string line = FormatLine(entry);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

FileLogSink::FileLogSink(const std::string& path, LogLevel minimum)
    : file_(std::fopen(path.c_str(), "a")), minimum_(minimum) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file_ || entry.level < minimum_) return;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    std::string line = stamp + FormatLine(entry);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
    // What a crash or a kill would lose is what the file is for.
    if (entry.level >= LogLevel::Warning) std::fflush(file_);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Exception(const std::exception& error, const Object* context) {
    LogEntry entry{LogLevel::Exception, error.what(), typeid(error).name(), context ? context->GetInstanceID() : 0};
    auto& state = State();
    bool enabled = false;
    {
        std::lock_guard lock(state.mutex);
        enabled = state.enabled;
        for (const auto& slot : state.sinks)
            if (state.enabled || slot.captureWhenDisabled) slot.sink->Write(entry);
    }
    if (enabled) Notify(entry);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    auto& state = State();
    LogEntry entry;
    bool enabled = false;
    {
        std::lock_guard lock(state.mutex);
        if (level < state.minimum) return;
        entry = LogEntry{level, std::string(message), {}, context ? context->GetInstanceID() : 0};
        enabled = state.enabled;
        for (const auto& slot : state.sinks)
            if (state.enabled || slot.captureWhenDisabled) slot.sink->Write(entry);
    }
    // Outside the lock: listeners may log.
    if (enabled) Notify(entry);
}

Event<const LogEntry&>& Log::OnMessage() {
    // Never destroyed, so that logging from other static destructors stays safe.
    static auto* event = new Event<const LogEntry&>(EventErrorPolicy::LogAndContinue);
    return *event;
}

void Log::SetEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::Enabled() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

int Log::AddSink(LogSink* sink, bool captureWhenDisabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.push_back({id, sink, captureWhenDisabled});
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkSlot& s) { return s.id == id; });
}

} // namespace platform
