#pragma once
// The package's levelled logger. A line is written when the level allows it:
// verbose lines only at LogVerbose, plain lines below Warning, warnings below
// Error, errors always. The level is process-wide and starts at LogVerbose, so
// everything is written until the general settings are applied. The level lives
// in the running engine's slot (LogVerbose in every new engine, and without one).

#include <string_view>

namespace platform {
class Object;
}

namespace game::general {

class TessaryLogger {
public:
    enum class LogLevel { LogVerbose = 0, Log = 1, Warning = 2, Error = 3 };

    static LogLevel logLevel();
    static void SetLogLevel(LogLevel level);

    static void LogVerbose(std::string_view message, const platform::Object* context = nullptr);
    static void Log(std::string_view message, const platform::Object* context = nullptr);
    static void LogWarning(std::string_view message, const platform::Object* context = nullptr);
    static void LogError(std::string_view message, const platform::Object* context = nullptr);
};

}  // namespace game::general
