/*
 * Translates analytics calls into the attribution SDK's events, each a name with a map of text
 * parameters. Supports finds the settings, and Initialize then uses them to start the SDK and, if
 * asked, to listen for ad revenue. Events leave through Send, while ad revenue has its own SDK
 * call. User properties take a third path: they gather in additionalData_, which is also where the
 * checked setter finds the previous value.
 */
#include "services/analytics/AttributionAnalyticsBehaviour.h"

#include "platform/device/AnalyticsSdks.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

// The attribution SDK's own event and parameter names.
struct Keys {
    static constexpr const char* TutorialCompletion = "af_tutorial_completion";
    static constexpr const char* Step = "af_step";
    static constexpr const char* LevelAchieved = "af_level_achieved";
    static constexpr const char* Level = "af_level";
    static constexpr const char* CurrencyAccrual = "af_currency_accrual";
    static constexpr const char* Amount = "af_amount";
    static constexpr const char* Name = "af_name";
    static constexpr const char* ChangeType = "af_change_type";
    static constexpr const char* Source = "af_source";
    static constexpr const char* Purchase = "af_purchase";
    static constexpr const char* Revenue = "af_revenue";
    static constexpr const char* Currency = "af_currency";
    static constexpr const char* ContentId = "af_content_id";
    static constexpr const char* ContentName = "af_content_name";
    // The names from here on are used only for ad revenue, in OnRevenue.
    static constexpr const char* Country = "country";
    static constexpr const char* AdUnit = "ad_unit";
    static constexpr const char* AdType = "ad_type";
    static constexpr const char* Placement = "placement";
    // The SDK's identifier of the ad mediation SDK that served the impression.
    static constexpr const char* MediationNetwork = "mediation_sdk";
};

// There is no default case, so a value outside the four formats falls through to nullptr, which
// OnRevenue must test before building its parameters. A new format needs a case here or its
// revenue is dropped.
const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Reward: return "Reward";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
        case AdFormat::AppOpen: return "AppOpen";
    }
    return nullptr;
}

}  // namespace

// Removes only the space character; tabs and line breaks stay. "Level Up 3" becomes "LevelUp3",
// and names that differ only in spaces end up as the same event.
std::string WithoutSpaces(const std::string& name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name)
        if (c != ' ') text += c;
    return text;
}

AttributionAnalyticsBehaviour::AttributionAnalyticsBehaviour()
    : AttributionAnalyticsBehaviour(platform::AnalyticsSdks::Attribution()) {}

AttributionAnalyticsBehaviour::AttributionAnalyticsBehaviour(std::shared_ptr<platform::IAttributionSdk> sdk)
    : sdk_(std::move(sdk)) {}

// Besides answering, this stores the settings pointer that Initialize reads later, so it must run
// first and the settings must still exist then. An entry without these settings resets the pointer
// to null, and Initialize then leaves debug off and connects no revenue.
bool AttributionAnalyticsBehaviour::Supports(const ServiceSettings& serviceSettings) {
    settings_ = serviceSettings.GetBehaviour<AttributionAnalyticsSettings>();
    return settings_ != nullptr;
}

// Goes through Supports, so it replaces settings_ as well. Nothing is added to the error list; the
// result alone tells.
bool AttributionAnalyticsBehaviour::IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>*) {
    return Supports(serviceSettings);
}

platform::Task<void> AttributionAnalyticsBehaviour::Initialize(ServicesManager* servicesManager) {
    const bool debug = settings_ && settings_->IsDebug;
    // Debug mode is set first, so it is already chosen when the SDK initialises and starts.
    sdk_->SetDebug(debug);
    sdk_->Initialize(settings_ ? settings_->DevKey : std::string(), settings_ ? settings_->AppId : std::string());
    sdk_->Start();
    if (settings_ && settings_->EnableAdRevenue) {
        // A missing manager costs only the ad revenue: it is logged and the start still completes.
        AdvertisementManager* ads = servicesManager ? servicesManager->Get<AdvertisementManager>() : nullptr;
        // Connected after Start, so no impression reaches the SDK through this handler before it
        // is started. The handler holds a bare this and must not run once the object is gone.
        if (ads)
            revenue_ = ads->ConnectOnRevenue([this](const AdRevenueData& data) { OnRevenue(data); });
        else
            platform::Log::Warning(std::string(kTag) + " EnableAdRevenue is true but AdvertisementManager is not found.");
    }
    // This is no coroutine: an exception from the SDK calls above leaves Initialize directly and
    // not through the task. CompositeAnalyticsBehaviour catches both, as its try block holds the
    // call and the await.
    return platform::CompletedTask();
}

void AttributionAnalyticsBehaviour::Send(const std::string& name, const platform::SdkTextMap& parameters) {
    sdk_->SendEvent(name, parameters);
}

void AttributionAnalyticsBehaviour::PushEvent(const std::string& name) { Send(WithoutSpaces(name), {}); }

// Only the event name loses its spaces; the parameter's name and value go out unchanged.
void AttributionAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                              const std::string& paramValue) {
    Send(WithoutSpaces(name), {{paramName, paramValue}});
}

void AttributionAnalyticsBehaviour::PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) {
    platform::SdkTextMap map;
    // The count is an upper limit, since repeated names share one entry: "level" given as "3" and
    // then "4" leaves a single "level" with "4".
    map.reserve(parameters.size());
    for (const AnalyticsParam& parameter : parameters)
        platform::SetText(map, parameter.Name(), AnalyticsValueText(parameter.Value()));
    Send(WithoutSpaces(name), map);
}

// Sent for each step and not just the last: step 3 goes out as af_tutorial_completion with af_step
// "3".
void AttributionAnalyticsBehaviour::TutorialStep(std::int32_t step) {
    Send(Keys::TutorialCompletion, {{Keys::Step, std::to_string(step)}});
}

void AttributionAnalyticsBehaviour::LevelUp(std::int32_t level, const CurrencyBalances&) {
    Send(Keys::LevelAchieved, {{Keys::Level, std::to_string(level)}});
}

// Goes out as the same event as a level-up, so the SDK cannot tell the two apart. Empty balances
// lose nothing, because LevelUp ignores them.
void AttributionAnalyticsBehaviour::CurrentLevel(std::int32_t level) { LevelUp(level, {}); }

void AttributionAnalyticsBehaviour::CurrencyAccrual(std::int32_t amount, const std::string& name,
                                                    CurrencyChangeType changeType, const std::string& source) {
    // The amount keeps its sign, so -50 is sent as "-50", next to the name of the change type.
    Send(Keys::CurrencyAccrual, {{Keys::Amount, std::to_string(amount)},
                                 {Keys::Name, name},
                                 {Keys::ChangeType, std::string(CurrencyChangeTypeName(changeType))},
                                 {Keys::Source, source}});
}

// The price is sent as text in the currency given, with no conversion.
void AttributionAnalyticsBehaviour::RealPayment(const std::string& paymentId, float inAppPrice,
                                                const std::string& inAppName, const std::string& inAppCurrencyISOCode) {
    Send(Keys::Purchase, {{Keys::Revenue, platform::FloatToRoundTrip(inAppPrice)},
                          {Keys::Currency, inAppCurrencyISOCode},
                          {Keys::ContentId, paymentId},
                          {Keys::ContentName, inAppName}});
}

void AttributionAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    // The local map is updated before the SDK is called, so if that call throws, the value is
    // still kept and goes out with the next change.
    platform::SetText(additionalData_, key, value);
    sdk_->SetAdditionalData(additionalData_);
}

void AttributionAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    // The explicit std::string matters: a bare const char* converts to bool before it converts to
    // std::string, so this overload would call itself without end.
    SetUserProperty(key, std::string(value ? "true" : "false"));
}

void AttributionAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value,
                                                    const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                                                    const SetAction& onSetAction) {
    // A property not yet set in this run counts as false, and so does stored text other than
    // exactly "true". With a check that returns previous || value, a stored "true" and a new false
    // give kept = true, so "true" is sent again.
    bool previous = false;
    for (const auto& [name, stored] : additionalData_)
        if (name == key) previous = stored == "true";
    const bool kept = checkUpdateMethodFunc ? checkUpdateMethodFunc(previous, value) : value;
    SetUserProperty(key, kept);
    // Runs even when the kept value equals the previous one, and only after the SDK has been given
    // the data.
    if (onSetAction) onSetAction(*this);
}

void AttributionAnalyticsBehaviour::OnRevenue(const AdRevenueData& data) {
    const char* format = AdFormatName(data.Format);
    if (!format) {
        platform::Log::Warning(std::string(kTag) + " Ad revenue of an unknown format (" +
                               std::to_string(static_cast<int>(data.Format)) + ") dropped.");
        return;
    }
    const platform::SdkTextMap parameters = {
        {Keys::Country, ""}, {Keys::AdUnit, data.AdUnitId}, {Keys::AdType, format}, {Keys::Placement, data.Placement}};
    // The amount, currency and network name travel in the typed record; the map carries only the
    // descriptive texts. The mediation identifier is the same for each impression.
    sdk_->LogAdRevenue(platform::AttributionAdRevenue{data.NetworkName, Keys::MediationNetwork, data.Currency, data.Revenue},
                       parameters);
}

}  // namespace services
