/*
 * Builds the set of analytics back ends from the service's settings and passes events and user
 * properties on to it. The constructor installs a log-only behaviour, Inject replaces it with a
 * composite of the candidates that support the settings, and Initialize then starts that composite
 * with the manager Inject stored. Inject therefore has to come before Initialize, or only the
 * log-only behaviour is started, with a null manager. The push and property methods do no checks
 * of their own and forward to whatever behaviour is current.
 */
#include "services/analytics/AnalyticsService.h"

#include "platform/runtime/Log.h"
#include "services/analytics/AnalyticsBehaviourTypes.h"
#include "services/analytics/AppPlatformAnalyticsBehaviour.h"
#include "services/analytics/AttributionAnalyticsBehaviour.h"
#include "services/analytics/CompositeAnalyticsBehaviour.h"
#include "services/analytics/DummyAnalyticsBehaviour.h"
#include "services/analytics/InactiveAnalyticsBehaviours.h"
#include "services/core/ServicesManager.h"

namespace services {

std::vector<std::unique_ptr<AnalyticsBehaviourBase>> CreateAnalyticsBehaviours() {
    std::vector<std::unique_ptr<AnalyticsBehaviourBase>> all;
    all.push_back(std::make_unique<MeasurementAnalyticsBehaviour>());
    all.push_back(std::make_unique<TrackerAnalyticsBehaviour>());
    all.push_back(std::make_unique<AttributionAnalyticsBehaviour>());
    all.push_back(std::make_unique<ProductAnalyticsBehaviour>());
    all.push_back(std::make_unique<SecondProductAnalyticsBehaviour>());
    all.push_back(std::make_unique<DummyAnalyticsBehaviour>());
    all.push_back(std::make_unique<AppPlatformAnalyticsBehaviour>());
    all.push_back(std::make_unique<ParameterMapAnalyticsBehaviour>());
    all.push_back(std::make_unique<EngineAnalyticsBehaviour>());
    return all;
}

AnalyticsService::AnalyticsService() : behaviour_(std::make_unique<DummyAnalyticsBehaviour>()) {
    platform::Log::Info(std::string(kTag) + " Constructor");
}

// The flag is shared with any Initialize still suspended, which reads it on resuming to learn that
// the service is gone.
AnalyticsService::~AnalyticsService() { *alive_ = false; }

// Supports is more than a question: a candidate may look up its own settings in the entry during
// the call and keep them, as AppPlatformAnalyticsBehaviour does. The entry passed in should
// therefore outlive the returned behaviour. With no candidate left the result is an empty
// composite, not null, and the log says "none".
std::unique_ptr<IAnalyticsBehaviour> AnalyticsService::BuildBehaviour(const ServiceSettings& serviceSettings) {
    std::vector<std::unique_ptr<AnalyticsBehaviourBase>> kept;
    std::string names;
    for (auto& candidate : CreateAnalyticsBehaviours()) {
        if (!candidate->Supports(serviceSettings)) continue;
        names += (names.empty() ? "" : ", ") + std::string(candidate->BehaviourName());
        kept.push_back(std::move(candidate));
    }
    platform::Log::Info(std::string(kTag) + " Behaviours: " + (names.empty() ? std::string("none") : names));
    return std::make_unique<CompositeAnalyticsBehaviour>(std::move(kept));
}

void AnalyticsService::Inject(ServicesManager& servicesManager) {
    platform::Log::Info(std::string(kTag) + " Inject");
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    serviceSettings_ = collection ? collection->Find<AnalyticsService>() : nullptr;
    // Static, so that a behaviour built from the empty settings never outlives them.
    static const ServiceSettings kNoSettings;
    behaviour_ = BuildBehaviour(serviceSettings_ ? *serviceSettings_ : kNoSettings);
    servicesManager_ = &servicesManager;
}

platform::Task<bool> AnalyticsService::Initialize() {
    // This copy lives in the coroutine's own frame, so the flag stays readable after the service
    // has been destroyed during the wait.
    const std::shared_ptr<bool> alive = alive_;
    SetState(ServiceState::Initialization);
    std::exception_ptr error;
    try {
        // SetBehaviour can store a null pointer; the throw sends that case down the same Failed
        // path as any other error.
        if (!behaviour_) throw platform::NullReferenceError("The analytics service has no behaviour");
        co_await behaviour_->Initialize(servicesManager_);
    } catch (...) {
        // The error is only kept here and handled further down, because logging a failure and
        // changing the state must wait for the alive check.
        error = std::current_exception();
    }
    // No member may be touched between the wait and this check. A destroyed service gives false,
    // with no state change and no handler call.
    if (!*alive) co_return false;
    if (error) {
        platform::Log::Error(std::string(kTag) + " Initialization failed: " + platform::DescribeException(error));
        SetState(ServiceState::Failed);
        co_return false;
    }
    SetState(ServiceState::Success);
    platform::Log::Info(std::string(kTag) + " Initialize: Success");
    // Runs after the state is set, so a handler that asks the service for its state already finds
    // Success.
    onInitialized_.Invoke();
    co_return true;
}

void AnalyticsService::PushEvent(const std::string& name, std::span<const AnalyticsParam> analyticsParams) {
    behaviour_->PushEvent(name, analyticsParams);
}

void AnalyticsService::PushEvent(const AnalyticsEventData& analyticsEvent) {
    behaviour_->PushEvent(analyticsEvent.eventName(), std::span<const AnalyticsParam>(analyticsEvent.parameters()));
}

void AnalyticsService::SetUserProperty(const std::string& key, const std::string& value) {
    behaviour_->SetUserProperty(key, value);
}

void AnalyticsService::SetUserProperty(const std::string& key, bool value) { behaviour_->SetUserProperty(key, value); }

}  // namespace services
