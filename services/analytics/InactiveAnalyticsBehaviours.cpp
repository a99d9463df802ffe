/*
 * Lets back ends answer the service's questions without sending anything. Those with a settings_
 * member share one pattern: Supports runs the class's own settings check, keeps the settings
 * pointer only if it passes, and returns false either way. The checks explain a refusal through an
 * optional error list. The parameter map is separate from all this: a single static map that every
 * instance clears and refills.
 */
#include "services/analytics/InactiveAnalyticsBehaviours.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

// Replaces whatever the list held, so the missing SDK is the only reason reported. The result is
// false with or without a list, which lets a check return it directly.
bool NotInBuild(std::vector<SettingsError>* exceptions, const char* what) {
    if (exceptions) {
        exceptions->clear();
        exceptions->push_back(SettingsError{std::string(what) + " is not part of this build"});
    }
    return false;
}

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Created on first use and then shared by the whole process. It has no lock and relies on the main
// thread rule of IAnalyticsBehaviour.
std::map<std::string, AnalyticsValue>& SharedMap() {
    static std::map<std::string, AnalyticsValue> map;
    return map;
}

}  // namespace

bool EngineAnalyticsBehaviour::IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) {
    // Appends without clearing, unlike the other checks here, so entries already in the list stay.
    // Supports does not consult this answer.
    if (exceptions) exceptions->push_back(SettingsError{"The engine's analytics package is not linked into this build"});
    return false;
}

bool MeasurementAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    // The null list means only the yes or no matters here; no reasons are collected.
    if (IsEnoughSettings(serviceSettings, nullptr)) settings_ = serviceSettings.GetBehaviour<MeasurementAnalyticsSettings>();
    return false;
}

bool MeasurementAnalyticsBehaviour::IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) {
    return NotInBuild(exceptions, "The measurement analytics SDK");
}

bool TrackerAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    if (IsEnoughSettings(serviceSettings, nullptr)) settings_ = serviceSettings.GetBehaviour<TrackerAnalyticsSettings>();
    return false;
}

bool TrackerAnalyticsBehaviour::IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) {
    return NotInBuild(exceptions, "The tracker analytics SDK");
}

platform::Task<void> TrackerAnalyticsBehaviour::Initialize(ServicesManager* servicesManager) {
    // settings_ is filled by Supports, so that has to run first for the revenue mode to be seen.
    // The manager may be null, and the ads service is used only when the manager returns one.
    if (settings_ && settings_->RevenueReporting == RevenueReportingMode::Manual && servicesManager)
        if (AdvertisementManager* ads = servicesManager->Get<AdvertisementManager>())
            revenue_ = ads->ConnectOnRevenue([](const AdRevenueData&) {});
    return platform::CompletedTask();
}

// A null list is replaced by a local one, so the same code can count errors either way. Clearing
// matters because the result is errors.empty(): an entry left by an earlier check would otherwise
// fail good settings.
bool CheckProductSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) {
    std::vector<SettingsError> own;
    std::vector<SettingsError>& errors = exceptions ? *exceptions : own;
    errors.clear();
    const auto* settings = serviceSettings.GetBehaviour<ProductAnalyticsSettings>();
    if (!settings) {
        errors.push_back(SettingsError{"The product analytics settings (ProductAnalyticsSettings) cannot be found"});
        return false;
    }
    if (IsBlank(settings->AppKey)) errors.push_back(SettingsError{"App Key is empty"});
    return errors.empty();
}

bool ProductAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    // This check can pass: with a non-blank app key the pointer is kept, yet the back end still
    // declines to take part.
    if (IsEnoughSettings(serviceSettings, nullptr)) settings_ = serviceSettings.GetBehaviour<ProductAnalyticsSettings>();
    return false;
}

void ProductAnalyticsBehaviour::SetUserProperty(const std::string&, const std::string&) {
    // The error object is logged, not thrown, so the caller carries on.
    platform::Log::Exception(platform::NotImplementedError(std::string(BehaviourName()) + " doesn't implement string SetUserProperty"));
}

void ProductAnalyticsBehaviour::SetUserProperty(const std::string&, bool) {
    platform::Log::Exception(platform::NotImplementedError(std::string(BehaviourName()) + " doesn't implement bool SetUserProperty"));
}

void ProductAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>&,
                                                const SetAction& onSetAction) {
    // Goes through the bool form, so the not implemented error is logged before the callback runs.
    SetUserProperty(key, value);
    if (onSetAction) onSetAction(*this);
}

bool SecondProductAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    if (IsEnoughSettings(serviceSettings, nullptr)) settings_ = serviceSettings.GetBehaviour<ProductAnalyticsSettings>();
    return false;
}

// Drops the previous event's parameters. The form with one text parameter is inherited and leaves
// the map as it was.
void ParameterMapAnalyticsBehaviour::PushEvent(const std::string&) { SharedMap().clear(); }

void ParameterMapAnalyticsBehaviour::PushEvent(const std::string&, std::span<const AnalyticsParam> parameters) {
    SharedMap().clear();
    for (const AnalyticsParam& parameter : parameters) SharedMap()[parameter.Name()] = parameter.Value();
}

// Returns the live map, not a snapshot: the next event on any instance changes it, so copy what
// must be kept.
const std::map<std::string, AnalyticsValue>& ParameterMapAnalyticsBehaviour::SharedParameters() { return SharedMap(); }

}  // namespace services
