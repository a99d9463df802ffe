/*
 * Supplies the candidate logger behaviours and reads the settings of the app-platform one. The
 * logger service injects each candidate, asks Supports and later runs Initialize on those it
 * keeps. Supports also stores the settings pointer that Initialize reads for the "Test" key, so
 * the order matters.
 */
#include "services/analytics/logging/CrashReporters.h"

#include <nlohmann/json.hpp>

#include "services/analytics/AppPlatformService.h"
#include "services/core/ServicesManager.h"

namespace services {

std::unique_ptr<IConcreteSettings> AppPlatformCrashReporterSettings::Read(const nlohmann::json& fields,
                                                                          std::string& error) {
    auto settings = std::make_unique<AppPlatformCrashReporterSettings>();
    // A missing "Test" keeps the default false. A value of another type, such as 1 or "true",
    // fails the whole read with an error text and a null result.
    if (auto found = fields.find("Test"); found != fields.end()) {
        if (!found->is_boolean()) {
            error = "\"Test\" is not a flag";
            return nullptr;
        }
        settings->Test = found->get<bool>();
    }
    return settings;
}

void AppPlatformCrashReporter::Inject(ServicesManager& services) { platformService_ = services.Get<AppPlatformService>(); }

bool AppPlatformCrashReporter::Supports(const ServiceSettings& serviceSettings) {
    // This is a borrowed pointer, so the settings entry must outlive the reporter.
    settings_ = serviceSettings.GetBehaviour<AppPlatformCrashReporterSettings>();
    // Without the platform service the reporter has nothing to switch on.
    return platformService_ && platformService_->IsInitialized() && settings_;
}

platform::Task<void> AppPlatformCrashReporter::Initialize() {
    if (platformService_ && platformService_->IsInitialized()) {
        platform::IAppPlatformSdk& sdk = platformService_->Sdk();
        sdk.SetCrashCollectionEnabled(true);
        sdk.SetCrashCustomKey(kTestKey, settings_ && settings_->Test ? "True" : "False");
    }
    return platform::CompletedTask();
}

bool TrackerCrashReporter::IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) {
    // The list is optional; a caller that passes null gets only the false result.
    if (exceptions) exceptions->push_back({"The tracker crash reports are not part of this build"});
    return false;
}

platform::Task<void> TrackerCrashReporter::Initialize() { return platform::CompletedTask(); }

std::vector<std::unique_ptr<LoggerBehaviourBase>> CreateLoggerBehaviours() {
    std::vector<std::unique_ptr<LoggerBehaviourBase>> candidates;
    candidates.push_back(std::make_unique<TrackerCrashReporter>());
    candidates.push_back(std::make_unique<AppPlatformCrashReporter>());
    return candidates;
}

}  // namespace services
