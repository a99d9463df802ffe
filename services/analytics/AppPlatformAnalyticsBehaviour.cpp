/*
 * Forwards analytics calls to the app-platform SDK and, when the settings ask for it, reports ad
 * revenue to it. Supports stores the settings, and Initialize then looks up the app-platform
 * service and the advertisement manager and connects to them, so the two must run in that order.
 * Pushed events, level-ups and currency changes reach the SDK only while that service is
 * initialised; otherwise they are dropped, not queued. User properties and ad revenue go to the
 * SDK without that check.
 */
#include "services/analytics/AppPlatformAnalyticsBehaviour.h"

#include "platform/device/AnalyticsSdks.h"
#include "platform/runtime/Log.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformService.h"
#include "services/analytics/AttributionAnalyticsBehaviour.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

// The app-platform SDK's own event and parameter names.
struct Keys {
    static constexpr const char* LevelUp = "level_up";
    static constexpr const char* Level = "level";
    static constexpr const char* EarnCurrency = "earn_virtual_currency";
    static constexpr const char* SpendCurrency = "spend_virtual_currency";
    static constexpr const char* AdImpression = "ad_impression";
    static constexpr const char* AdPlatform = "ad_platform";
    static constexpr const char* AdSource = "ad_source";
    static constexpr const char* AdUnitName = "ad_unit_name";
    static constexpr const char* AdFormat = "ad_format";
    static constexpr const char* Value = "value";
    static constexpr const char* Currency = "currency";
};

// The same two words as AnalyticsValueText gives for a bool, so a flag reads alike as a user
// property and as an event parameter.
std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

std::optional<std::string> AdFormatText(AdFormat adFormat) {
    switch (adFormat) {
        case AdFormat::Reward: return "Reward";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
        case AdFormat::AppOpen: return "AppOpen";
    }
    // A value outside the enumerators, which a cast can produce, has no text; OnRevenue relies on
    // this to recognise it.
    return std::nullopt;
}

AppPlatformAnalyticsBehaviour::AppPlatformAnalyticsBehaviour()
    : AppPlatformAnalyticsBehaviour(platform::AnalyticsSdks::AppPlatform()) {}

// Accepts any implementation of the SDK interface, while the default constructor passes the
// process's own. The pointer is used without a null check in the methods below, so it must not be
// null.
AppPlatformAnalyticsBehaviour::AppPlatformAnalyticsBehaviour(std::shared_ptr<platform::IAppPlatformSdk> sdk)
    : sdk_(std::move(sdk)) {}

AppPlatformAnalyticsBehaviour::~AppPlatformAnalyticsBehaviour() = default;

// Takes part with any settings, even an empty entry. A missing AppPlatformAnalyticsSettings leaves
// settings_ null, which Initialize treats like EnableAdRevenue being false.
bool AppPlatformAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    settings_ = serviceSettings.GetBehaviour<AppPlatformAnalyticsSettings>();
    return true;
}

// Asked anew for every event instead of being remembered, so events start to flow as soon as the
// service is initialised, with no further call here. The weak reference covers a service that was
// never found or no longer exists.
bool AppPlatformAnalyticsBehaviour::IsReady() const {
    const AppPlatformService* service = platformService_.Get();
    return service && service->IsInitialized();
}

// Nothing here is awaited: the work is done before the returned task is handed back. Neither a
// missing service nor a missing advertisement manager is treated as a failure; both are logged and
// the start goes on.
platform::Task<void> AppPlatformAnalyticsBehaviour::Initialize(ServicesManager* servicesManager) {
    AppPlatformService* service = servicesManager ? servicesManager->Get<AppPlatformService>() : nullptr;
    platformService_ = platform::WeakRef<AppPlatformService>(service);
    if (service)
        initialized_ = service->ConnectOnInitialized(
            [] { platform::Log::Info(std::string(kTag) + " The SDK's analytics is initialised."); });
    if (!service || !service->IsInitialized())
        platform::Log::Error(std::string(kTag) +
                             " The analytics starts before the app-platform service is initialised: its events wait"
                             " for that service.");
    // Needs both the settings and the flag. The handler captures this, so the connection kept in
    // revenue_ must not outlive the object.
    if (settings_ && settings_->EnableAdRevenue) {
        AdvertisementManager* ads = servicesManager ? servicesManager->Get<AdvertisementManager>() : nullptr;
        if (ads)
            revenue_ = ads->ConnectOnRevenue([this](const AdRevenueData& data) { OnRevenue(data); });
        else
            platform::Log::Warning(std::string(kTag) + " EnableAdRevenue is true but AdvertisementManager is not found.");
    }
    return platform::CompletedTask();
}

void AppPlatformAnalyticsBehaviour::PushEvent(const std::string& name) {
    if (IsReady()) sdk_->LogEvent(WithoutSpaces(name), {});
}

void AppPlatformAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                              const std::string& paramValue) {
    // Only the event name goes through WithoutSpaces; the parameter's name and value are sent as
    // given.
    if (IsReady()) sdk_->LogEvent(WithoutSpaces(name), {platform::SdkParameter{paramName, paramValue}});
}

void AppPlatformAnalyticsBehaviour::PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) {
    if (!IsReady()) return;
    std::vector<platform::SdkParameter> sent;
    sent.reserve(parameters.size());
    for (const AnalyticsParam& parameter : parameters) {
        platform::SdkParameter out{parameter.Name(), {}};
        // A parameter without a value is still sent, with its Value left at the default, so the
        // SDK gets as many parameters as the caller passed and in the same order. All other values
        // go as text: the integer 5 is sent as "5".
        if (!IsNone(parameter.Value())) out.Value = AnalyticsValueText(parameter.Value());
        sent.push_back(std::move(out));
    }
    sdk_->LogEvent(WithoutSpaces(name), sent);
}

// The balances are not sent. Unlike the general PushEvent, the level goes as a number: level 12
// gives "level_up" with "level" = 12 as a 64-bit integer.
void AppPlatformAnalyticsBehaviour::LevelUp(std::int32_t level, const CurrencyBalances&) {
    if (IsReady()) sdk_->LogEvent(Keys::LevelUp, {platform::SdkParameter{Keys::Level, std::int64_t{level}}});
}

// The currency's name becomes the parameter's name and the amount its value: 50 of "gold" with
// Spent gives "spend_virtual_currency" with "gold" = 50. Earned and Bought share one event, so the
// SDK can't tell them apart. The last argument is ignored.
void AppPlatformAnalyticsBehaviour::CurrencyAccrual(std::int32_t amount, const std::string& name,
                                                    CurrencyChangeType changeType, const std::string&) {
    if (!IsReady()) return;
    const char* event = nullptr;
    if (changeType == CurrencyChangeType::Earned || changeType == CurrencyChangeType::Bought) event = Keys::EarnCurrency;
    if (changeType == CurrencyChangeType::Spent) event = Keys::SpendCurrency;
    // event is still null for CurrencyChangeType::None, and then nothing is sent.
    if (event) sdk_->LogEvent(event, {platform::SdkParameter{name, std::int64_t{amount}}});
}

void AppPlatformAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    sdk_->SetUserProperty(key, value);
}

void AppPlatformAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    sdk_->SetUserProperty(key, Flag(value));
}

// The update check is ignored, so the new value is sent whatever was stored before. The action
// runs last and may be empty; it receives this behaviour, so whatever it sends through it follows
// the property.
void AppPlatformAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>&,
                                                    const SetAction& onSetAction) {
    sdk_->SetUserProperty(key, Flag(value));
    if (onSetAction) onSetAction(*this);
}

void AppPlatformAnalyticsBehaviour::OnRevenue(const AdRevenueData& data) {
    const std::optional<std::string> format = AdFormatText(data.Format);
    // An impression whose format can't be named is dropped whole instead of being sent without its
    // format. The warning carries the raw number, for example "(9)", to help trace where it came
    // from.
    if (!format) {
        platform::Log::Warning(std::string(kTag) + " Ad revenue of an unknown format (" +
                               std::to_string(static_cast<int>(data.Format)) + ") dropped.");
        return;
    }
    // The revenue is passed on in its own type and not turned into text, with its currency beside
    // it, since the amount means nothing without it.
    sdk_->LogEvent(Keys::AdImpression, {platform::SdkParameter{Keys::AdPlatform, data.AdPlatform},
                                        platform::SdkParameter{Keys::AdSource, data.NetworkName},
                                        platform::SdkParameter{Keys::AdUnitName, data.AdUnitId},
                                        platform::SdkParameter{Keys::AdFormat, *format},
                                        platform::SdkParameter{Keys::Value, data.Revenue},
                                        platform::SdkParameter{Keys::Currency, data.Currency}});
}

}  // namespace services
