#pragma once
// Start-up timing and the service-side bus events of the analytics: at its
// initialisation it pushes "System" with "TimeFromStartup" (the real seconds
// since the application started); while subscribed it publishes a
// SceneLoadedEvent for every scene loaded and a SessionStartEvent each time
// the analytics service has initialised.
#include "framework/models/EmptyModel.h"
#include "platform/runtime/Event.h"
#include "services/analytics/AnalyticsService.h"
#include "services/controllers/ServiceController.h"

namespace services {

class AnalyticsSystemController : public ServiceController<AnalyticsService, framework::EmptyModel> {
    HF_TYPE_BODY(AnalyticsSystemController)
public:
    static constexpr const char* kEventName = "System";
    static constexpr const char* kTimeParameter = "TimeFromStartup";

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Connection sceneLoaded_;
    platform::Connection initialized_;
};
HF_TYPE(AnalyticsSystemController, "Services.Analytics.AnalyticsSystemController",
        HF_BASES(services::ServiceController<services::AnalyticsService, framework::EmptyModel>), .module = "Services")

}  // namespace services
