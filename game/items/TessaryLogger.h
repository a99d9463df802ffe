#pragma once
// The inventory layer's logger: refusals are verbose lines, written only when
// the bound world's log level allows (below 1); warnings below 3, errors below 4.
// What passes goes on to the package logger (ui/general/TessaryLogger.h), whose
// level, set from the general settings, applies as well.

#include <string_view>

namespace platform {
class Object;
}

namespace game::TessaryLogger {

void LogVerbose(std::string_view message, const platform::Object* context = nullptr);
void LogWarning(std::string_view message, const platform::Object* context = nullptr);
void LogError(std::string_view message, const platform::Object* context = nullptr);

}  // namespace game::TessaryLogger
