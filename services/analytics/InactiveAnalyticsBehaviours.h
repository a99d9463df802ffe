#pragma once
// The back ends that send nothing in this build. EngineAnalyticsBehaviour takes
// part and does nothing. The measurement, tracker and two product back ends
// belong to SDKs that are not in this build: they never take part, do nothing,
// and their settings checks say what is missing. ParameterMapAnalyticsBehaviour
// never takes part and only fills a parameter map shared by all its instances.
//
// In every one the check form of SetUserProperty calls onSetAction with the
// back end, except the second product back end.

#include <map>
#include <string>

#include "platform/runtime/Event.h"
#include "services/analytics/AnalyticsBehaviourBase.h"

namespace services {

struct ProductAnalyticsSettings;
struct TrackerAnalyticsSettings;
struct MeasurementAnalyticsSettings;

// Does nothing; Initialize completes at once. The shared base of the back ends below.
class SilentAnalyticsBehaviour : public AnalyticsBehaviourBase {
public:
    using AnalyticsBehaviourBase::PushEvent;
    using AnalyticsBehaviourBase::SetUserProperty;

    platform::Task<void> Initialize(ServicesManager*) override { return platform::CompletedTask(); }
    void PushEvent(const std::string&) override {}
    void PushEvent(const std::string&, const std::string&, const std::string&) override {}
    void PushEvent(const std::string&, std::span<const AnalyticsParam>) override {}
    void LevelUp(std::int32_t, const CurrencyBalances&) override {}
    void CurrentLevel(std::int32_t) override {}
    void CurrencyAccrual(std::int32_t, const std::string&, CurrencyChangeType, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, bool) override {}
    void SetUserProperty(const std::string&, bool, const PropertyUpdateCheck<bool>&, const SetAction& onSetAction) override {
        if (onSetAction) onSetAction(*this);
    }
};

class EngineAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    std::string_view BehaviourName() const override { return "EngineAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings&) override { return true; }
    // Without a list: false; with one: the engine's analytics package is not in the build.
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>* exceptions) override;
};

class MeasurementAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    std::string_view BehaviourName() const override { return "MeasurementAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) override;

private:
    const MeasurementAnalyticsSettings* settings_ = nullptr;
};

class TrackerAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    std::string_view BehaviourName() const override { return "TrackerAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) override;
    // With manual revenue reporting, listens to the ads service's revenue (and does nothing with it).
    platform::Task<void> Initialize(ServicesManager* servicesManager) override;

private:
    const TrackerAnalyticsSettings* settings_ = nullptr;
    platform::Connection revenue_;
};

// The product settings check of both product back ends: "App Key is empty"
// when the entry's ProductAnalyticsSettings has a blank app key.
bool CheckProductSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions);

class ProductAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    static constexpr std::string_view kTag = "[ProductAnalyticsBehaviour]";
    std::string_view BehaviourName() const override { return "ProductAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) override {
        return CheckProductSettings(serviceSettings, exceptions);
    }
    // The three forms log that they are not implemented; the check form then calls onSetAction.
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserProperty(const std::string& key, bool value) override;
    void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                         const SetAction& onSetAction) override;
    using SilentAnalyticsBehaviour::SetUserProperty;

private:
    const ProductAnalyticsSettings* settings_ = nullptr;
};

class SecondProductAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    std::string_view BehaviourName() const override { return "SecondProductAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings& serviceSettings) override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* exceptions) override {
        return CheckProductSettings(serviceSettings, exceptions);
    }
    void SetUserProperty(const std::string&, bool, const PropertyUpdateCheck<bool>&, const SetAction&) override {}
    using SilentAnalyticsBehaviour::SetUserProperty;

private:
    const ProductAnalyticsSettings* settings_ = nullptr;
};

class ParameterMapAnalyticsBehaviour : public SilentAnalyticsBehaviour {
public:
    using SilentAnalyticsBehaviour::PushEvent;
    std::string_view BehaviourName() const override { return "ParameterMapAnalyticsBehaviour"; }
    bool Supports(const ServiceSettings&) override { return false; }
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>*) override { return false; }
    // Clears the shared map.
    void PushEvent(const std::string& name) override;
    // Clears the shared map, then sets each parameter's name to its value (a later one wins).
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override;

    static const std::map<std::string, AnalyticsValue>& SharedParameters();
};

}  // namespace services
