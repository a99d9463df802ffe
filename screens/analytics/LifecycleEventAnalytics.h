#pragma once
// Sends configured analytics events when its object is created, enabled,
// disabled and destroyed. The service is looked up once, at creation: a
// component created before the services exist sends none of its events.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/analytics/AnalyticsEventData.h"

namespace game::analytics {

class LifecycleEventAnalytics : public platform::Behaviour {
    HF_TYPE_BODY(LifecycleEventAnalytics)
public:
    AnalyticsEventData awakeEvent;
    AnalyticsEventData enableEvent;
    AnalyticsEventData disableEvent;
    AnalyticsEventData destroyEvent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Empty when none was found at creation, or once the services are gone.
    platform::WeakRef<services::AnalyticsService> service_;
};
HF_TYPE(LifecycleEventAnalytics, "Patterns.Scripts.Analytics.LifecycleEventAnalytics", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(LifecycleEventAnalytics, awakeEvent, enableEvent, disableEvent, destroyEvent)

}  // namespace game::analytics
