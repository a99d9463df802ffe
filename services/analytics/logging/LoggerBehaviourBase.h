#pragma once
// A logger behaviour of ApplicationLoggerService: it is asked whether it takes
// part with the service's settings entry, started once, and handed every log
// message at or above the service's minimum level.
#include <cstdint>
#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "services/core/IBehaviourSelection.h"

namespace services {

class ServicesManager;

enum class LoggerLevel : std::int32_t { All = 0, Log = 1, Warning = 2, Assert = 3, Error = 4, Exception = 5, None = 6 };

class LoggerBehaviourBase : public IBehaviourSelection {
public:
    virtual platform::Task<void> Initialize() = 0;
    virtual void Inject(ServicesManager&) {}
    bool Supports(const ServiceSettings&) override { return true; }
    virtual void OnLog(const std::string& condition, const std::string& stacktrace, platform::LogLevel type) = 0;
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>*) override { return true; }
};

}  // namespace services
