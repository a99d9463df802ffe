/*
 * Compares the stored level with a fixed bound for each kind of line and passes the allowed ones
 * to the platform log.
 */
#include "ui/general/TessaryLogger.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game::general {
namespace {

struct LevelSlot {
    TessaryLogger::LogLevel level;
};

// The bound is the first level that drops the line: Log passes 2, so levels 0 and 1 write it and
// Warning (2) does not. LogError passes 4, above the highest level, 3.
bool Below(int bound) { return static_cast<int>(TessaryLogger::logLevel()) < bound; }

}  // namespace

TessaryLogger::LogLevel TessaryLogger::logLevel() {
    const platform::Engine* engine = platform::Engine::CurrentOrNull();
    const LevelSlot* slot = engine ? engine->Instance<LevelSlot>() : nullptr;
    return slot ? slot->level : LogLevel::LogVerbose;
}

void TessaryLogger::SetLogLevel(LogLevel level) {
    // The slot is given a pointer, so the entry must outlast this call, hence static. The entries
    // follow the enumeration's order because the level is the index.
    static const LevelSlot levels[] = {{LogLevel::LogVerbose}, {LogLevel::Log}, {LogLevel::Warning}, {LogLevel::Error}};
    const auto index = static_cast<std::size_t>(level);
    // A negative level becomes a huge unsigned index, so this one test rejects both ends and keeps
    // the old level.
    if (index >= std::size(levels)) return;
    platform::Engine::Current().SetInstance<LevelSlot>(const_cast<LevelSlot*>(&levels[index]));
}

void TessaryLogger::LogVerbose(std::string_view message, const platform::Object* context) {
    if (Below(1)) platform::Log::Info(message, context);
}

void TessaryLogger::Log(std::string_view message, const platform::Object* context) {
    if (Below(2)) platform::Log::Info(message, context);
}

void TessaryLogger::LogWarning(std::string_view message, const platform::Object* context) {
    if (Below(3)) platform::Log::Warning(message, context);
}

void TessaryLogger::LogError(std::string_view message, const platform::Object* context) {
    if (Below(4)) platform::Log::Error(message, context);
}

}  // namespace game::general
