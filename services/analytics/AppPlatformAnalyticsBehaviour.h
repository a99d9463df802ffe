#pragma once
// The back end over the app-platform SDK's analytics. It always takes part.
// Its events go out once AppPlatformService reports the SDK initialised and
// are dropped before that (without a log); user properties and ad revenue
// always reach the SDK. Event names go out without their spaces.
//
// The platform service is taken at Initialize and held weakly. With
// EnableAdRevenue set, every paid ad impression the advertisement manager
// reports is logged as the SDK's impression event. Main thread only.

#include <memory>

#include "platform/device/AppPlatformSdk.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticsBehaviourBase.h"

namespace services {

class AppPlatformService;
struct AppPlatformAnalyticsSettings;

// The SDK's text of an ad format; nullopt for a value that names no format.
std::optional<std::string> AdFormatText(AdFormat adFormat);

class AppPlatformAnalyticsBehaviour : public AnalyticsBehaviourBase {
public:
    static constexpr std::string_view kTag = "[AppPlatformAnalyticsBehaviour]";

    // Over the process's SDK (platform::AnalyticsSdks).
    AppPlatformAnalyticsBehaviour();
    explicit AppPlatformAnalyticsBehaviour(std::shared_ptr<platform::IAppPlatformSdk> sdk);
    ~AppPlatformAnalyticsBehaviour() override;

    std::string_view BehaviourName() const override { return "AppPlatformAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>*) override { return true; }

    // Whether events go out now.
    bool IsReady() const;

    platform::Task<void> Initialize(ServicesManager* servicesManager) override;
    void PushEvent(const std::string& name) override;
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override;
    void LevelUp(std::int32_t level, const CurrencyBalances& currencies) override;
    void CurrentLevel(std::int32_t) override {}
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
    std::shared_ptr<platform::IAppPlatformSdk> sdk_;
    const AppPlatformAnalyticsSettings* settings_ = nullptr;
    platform::WeakRef<AppPlatformService> platformService_;
    platform::Connection initialized_;
    platform::Connection revenue_;
};

}  // namespace services
