#pragma once
// The behaviour settings of the analytics service's entry, and the settings of
// the app-platform SDK service's entry, as services.json gives them:
//
//   {"$type": "Services.Analytics.AttributionAnalyticsSettings", "DevKey": "...", "AppId": "...",
//    "IsDebug": false, "EnableAdRevenue": true}
//   {"$type": "Services.Analytics.AppPlatformAnalyticsSettings", "EnableAdRevenue": true}
//   {"$type": "Services.Analytics.AppPlatformServiceSettings", "LogLevel": "Error",
//    "AnalyticsCollectionEnabled": true, "CrashReportCollectionEnabled": true, "UncaughtExceptionsAsFatal": false}
//   {"$type": "Services.Analytics.ProductAnalyticsSettings", "AppKey": "..."}
//   {"$type": "Services.Analytics.TrackerAnalyticsSettings", "RevenueReporting": "Manual"}
//
// Absent members keep their defaults; a member of the wrong kind is an error
// that names it. The product settings hold no secret key: a key that must stay
// secret has no place in a file every copy of the game carries.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/device/AppPlatformSdk.h"
#include "services/core/ServiceSettings.h"

namespace services {

class AnalyticsService;
class AppPlatformService;
class ConcreteSettingsTypes;

struct AttributionAnalyticsSettings : IConcreteSettings {
    using ServiceType = AnalyticsService;
    static constexpr std::string_view kTypeName = "Services.Analytics.AttributionAnalyticsSettings";
    std::string DevKey;  // the attribution SDK's key of the developer account
    std::string AppId;  // the application's id for the SDK
    bool IsDebug = false;
    bool EnableAdRevenue = false;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

struct AppPlatformAnalyticsSettings : IConcreteSettings {
    using ServiceType = AnalyticsService;
    static constexpr std::string_view kTypeName = "Services.Analytics.AppPlatformAnalyticsSettings";
    bool EnableAdRevenue = false;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

struct AppPlatformServiceSettings : IConcreteSettings {
    using ServiceType = AppPlatformService;
    static constexpr std::string_view kTypeName = "Services.Analytics.AppPlatformServiceSettings";
    platform::AppPlatformLogLevel LogLevel = platform::AppPlatformLogLevel::Error;
    bool AnalyticsCollectionEnabled = true;
    bool CrashReportCollectionEnabled = true;
    bool UncaughtExceptionsAsFatal = false;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

// Of the two product analytics back ends, which never take part in this build.
struct ProductAnalyticsSettings : IConcreteSettings {
    using ServiceType = AnalyticsService;
    static constexpr std::string_view kTypeName = "Services.Analytics.ProductAnalyticsSettings";
    std::string AppKey;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

enum class RevenueReportingMode { None = 0, Auto = 1, Manual = 2 };

// Of the tracker back end, which never takes part in this build.
struct TrackerAnalyticsSettings : IConcreteSettings {
    using ServiceType = AnalyticsService;
    static constexpr std::string_view kTypeName = "Services.Analytics.TrackerAnalyticsSettings";
    RevenueReportingMode RevenueReporting = RevenueReportingMode::None;
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

enum class MeasurementEnvironment { Sandbox = 0, Production = 1 };

// Of the measurement back end, which never takes part in this build.
struct MeasurementAnalyticsSettings : IConcreteSettings {
    using ServiceType = AnalyticsService;
    static constexpr std::string_view kTypeName = "Services.Analytics.MeasurementAnalyticsSettings";
    MeasurementEnvironment Environment = MeasurementEnvironment::Sandbox;
    std::string_view SettingsTypeName() const override { return kTypeName; }
};

// The readers of this folder's settings types.
void RegisterAnalyticsSettingsTypes(ConcreteSettingsTypes& types);

}  // namespace services
