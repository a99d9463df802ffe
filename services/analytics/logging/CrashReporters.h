#pragma once
// The logger behaviours. AppPlatformCrashReporter switches on the crash
// reports of the app-platform SDK; it takes part only when AppPlatformService
// has finished starting before the logger service starts (the order of the
// services' settings decides) and the entry holds its settings.
// TrackerCrashReporter belongs to an SDK this build leaves out: it never takes
// part.
#include <memory>
#include <string_view>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "services/analytics/logging/LoggerBehaviourBase.h"
#include "services/core/ServiceSettings.h"

namespace services {

class AppPlatformService;
class ApplicationLoggerService;

// {"$type": "Services.Logger.AppPlatformCrashReporterSettings", "Test": false}
struct AppPlatformCrashReporterSettings : IConcreteSettings {
    using ServiceType = ApplicationLoggerService;
    static constexpr std::string_view kTypeName = "Services.Logger.AppPlatformCrashReporterSettings";
    bool Test = false;  // sent to the crash reports as the custom key "Test"
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

class AppPlatformCrashReporter : public LoggerBehaviourBase {
public:
    static constexpr const char* kTestKey = "Test";

    void Inject(ServicesManager& services) override;
    bool Supports(const ServiceSettings& serviceSettings) override;
    platform::Task<void> Initialize() override;
    void OnLog(const std::string&, const std::string&, platform::LogLevel) override {}

private:
    const AppPlatformCrashReporterSettings* settings_ = nullptr;
    AppPlatformService* platformService_ = nullptr;
};

class TrackerCrashReporter : public LoggerBehaviourBase {
public:
    bool Supports(const ServiceSettings&) override { return false; }
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) override;
    platform::Task<void> Initialize() override;
    void OnLog(const std::string&, const std::string&, platform::LogLevel) override {}
};

// One new instance of every candidate, in order.
std::vector<std::unique_ptr<LoggerBehaviourBase>> CreateLoggerBehaviours();

}  // namespace services
