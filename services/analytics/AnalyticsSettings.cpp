/*
 * Reads the JSON entries of the analytics settings into typed objects and registers those readers
 * by type name. Each reader starts from an object with its defaults, overwrites the members it
 * finds, and returns null with the error text filled in at the first member it can't accept. The
 * registration function at the end ties each type name to its reader, and a type without a line
 * there can't be found by that name.
 */
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/logging/CrashReporters.h"

#include <array>

#include "services/core/ServiceSettingsReader.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {

using detail::ReadFlag;

// A member naming one of `names`; stores its index.
template <std::size_t N>
bool ReadNamed(const nlohmann::json& fields, const char* name, const std::array<std::string_view, N>& names, int& index,
               std::string& error) {
    // An absent or empty text returns true and leaves index alone, so the caller must set index to
    // the default beforehand. The match is exact, including case: with the names None, Auto,
    // Manual, the text "Manual" stores 2, while "manual" fails with an error that lists all three.
    std::string text;
    if (!detail::ReadText(fields, name, text, error)) return false;
    if (text.empty()) return true;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) {
            index = static_cast<int>(i);
            return true;
        }
    std::string list;
    for (const auto& known : names) list += (list.empty() ? "" : ", ") + std::string(known);
    error = std::string("\"") + name + "\" must be one of " + list + ", not '" + text + "'";
    return false;
}

}  // namespace

std::unique_ptr<IConcreteSettings> AttributionAnalyticsSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AttributionAnalyticsSettings>();
    // The || chain stops at the first member that fails, so the error names that one and is not
    // overwritten by a later one. The half-filled object is freed with the unique_ptr.
    if (!detail::ReadText(fields, "DevKey", settings->DevKey, error) ||
        !detail::ReadText(fields, "AppId", settings->AppId, error) ||
        !ReadFlag(fields, "IsDebug", settings->IsDebug, error) ||
        !ReadFlag(fields, "EnableAdRevenue", settings->EnableAdRevenue, error))
        return nullptr;
    return settings;
}

std::unique_ptr<IConcreteSettings> AppPlatformAnalyticsSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AppPlatformAnalyticsSettings>();
    if (!ReadFlag(fields, "EnableAdRevenue", settings->EnableAdRevenue, error)) return nullptr;
    return settings;
}

std::unique_ptr<IConcreteSettings> AppPlatformServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    // The index found is cast straight to AppPlatformLogLevel, so these names must stand in the
    // order of the enum's values, counted from 0: "Warning" gives 3.
    static constexpr std::array<std::string_view, 6> kLevels = {"Verbose", "Debug", "Info", "Warning", "Error", "Assert"};
    auto settings = std::make_unique<AppPlatformServiceSettings>();
    // Seeded from the object's own default, so an entry without "LogLevel" comes through the cast
    // below unchanged.
    int level = static_cast<int>(settings->LogLevel);
    if (!ReadNamed(fields, "LogLevel", kLevels, level, error) ||
        !ReadFlag(fields, "AnalyticsCollectionEnabled", settings->AnalyticsCollectionEnabled, error) ||
        !ReadFlag(fields, "CrashReportCollectionEnabled", settings->CrashReportCollectionEnabled, error) ||
        !ReadFlag(fields, "UncaughtExceptionsAsFatal", settings->UncaughtExceptionsAsFatal, error))
        return nullptr;
    settings->LogLevel = static_cast<platform::AppPlatformLogLevel>(level);
    return settings;
}

std::unique_ptr<IConcreteSettings> ProductAnalyticsSettings::Read(const nlohmann::json& fields, std::string& error) {
    // The member's presence alone refuses the entry, even when its value is empty or null.
    if (fields.contains("SecretKey")) {
        error = "\"SecretKey\" is not read: a secret key must not ship with the game";
        return nullptr;
    }
    auto settings = std::make_unique<ProductAnalyticsSettings>();
    if (!detail::ReadText(fields, "AppKey", settings->AppKey, error)) return nullptr;
    return settings;
}

std::unique_ptr<IConcreteSettings> TrackerAnalyticsSettings::Read(const nlohmann::json& fields, std::string& error) {
    static constexpr std::array<std::string_view, 3> kModes = {"None", "Auto", "Manual"};
    auto settings = std::make_unique<TrackerAnalyticsSettings>();
    // 0 is RevenueReportingMode::None, the same as the field's default, so an absent member
    // changes nothing. kModes follows the enum's values: "Auto" gives 1.
    int mode = 0;
    if (!ReadNamed(fields, "RevenueReporting", kModes, mode, error)) return nullptr;
    settings->RevenueReporting = static_cast<RevenueReportingMode>(mode);
    return settings;
}

// MeasurementAnalyticsSettings has no Read and so no line here. The crash reporter's settings,
// declared in another header, are registered here as well. A new settings type needs both a Read
// and a line in this list.
void RegisterAnalyticsSettingsTypes(ConcreteSettingsTypes& types) {
    types.Register(std::string(AttributionAnalyticsSettings::kTypeName), &AttributionAnalyticsSettings::Read);
    types.Register(std::string(AppPlatformAnalyticsSettings::kTypeName), &AppPlatformAnalyticsSettings::Read);
    types.Register(std::string(AppPlatformServiceSettings::kTypeName), &AppPlatformServiceSettings::Read);
    types.Register(std::string(ProductAnalyticsSettings::kTypeName), &ProductAnalyticsSettings::Read);
    types.Register(std::string(TrackerAnalyticsSettings::kTypeName), &TrackerAnalyticsSettings::Read);
    types.Register(std::string(AppPlatformCrashReporterSettings::kTypeName), &AppPlatformCrashReporterSettings::Read);
}

}  // namespace services
