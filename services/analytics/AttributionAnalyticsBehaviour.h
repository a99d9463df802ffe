#pragma once
// The back end over the attribution SDK: events, levels, tutorial steps,
// currency changes, real payments, user properties and ad revenue under the
// SDK's own event and parameter names. It takes part when the analytics entry
// holds AttributionAnalyticsSettings.
//
// Event names go out without their spaces. Each call builds its own
// parameters; a repeated parameter name keeps its last value, and a parameter
// without a value goes out as "". The user properties are kept for the run and
// handed to the SDK whole on each change. With EnableAdRevenue set, the revenue
// of every paid ad impression the advertisement manager reports goes out too.
//
// Calls made before Initialize reach the SDK unstarted, as they would on a
// device. Main thread only (the ads service raises revenue there).

#include <memory>

#include "platform/device/AttributionSdk.h"
#include "platform/runtime/Event.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticsBehaviourBase.h"

namespace services {

struct AttributionAnalyticsSettings;

class AttributionAnalyticsBehaviour : public AnalyticsBehaviourBase {
public:
    static constexpr std::string_view kTag = "[AttributionAnalyticsBehaviour]";

    // Over the process's SDK (platform::AnalyticsSdks).
    AttributionAnalyticsBehaviour();
    explicit AttributionAnalyticsBehaviour(std::shared_ptr<platform::IAttributionSdk> sdk);

    std::string_view BehaviourName() const override { return "AttributionAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) override;

    platform::Task<void> Initialize(ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override;
    void LevelUp(std::int32_t level, const CurrencyBalances& currencies) override;
    void CurrentLevel(std::int32_t level) override;
    void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void TutorialStep(std::int32_t step) override;
    void CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                         const std::string& source) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;
    void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                         const SetAction& onSetAction) override;
    using AnalyticsBehaviourBase::PushEvent;
    using AnalyticsBehaviourBase::SetUserProperty;

    void OnRevenue(const AdRevenueData& data);

private:
    void Send(const std::string& name, const platform::SdkTextMap& parameters);

    std::shared_ptr<platform::IAttributionSdk> sdk_;
    const AttributionAnalyticsSettings* settings_ = nullptr;
    platform::SdkTextMap additionalData_;
    platform::Connection revenue_;
};

// The text of an event name without its spaces.
std::string WithoutSpaces(const std::string& name);

}  // namespace services
