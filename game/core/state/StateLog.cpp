/*
 * Forwards each line unchanged to the platform log at the matching severity, and keeps no state
 * itself.
 */
#include "game/core/state/StateLog.h"

#include "platform/runtime/Log.h"

namespace game {

void StateLog::Log(std::string_view message) { platform::Log::Info(message); }
void StateLog::LogWarning(std::string_view message) { platform::Log::Warning(message); }
void StateLog::LogError(std::string_view message) { platform::Log::Error(message); }

} // namespace game
