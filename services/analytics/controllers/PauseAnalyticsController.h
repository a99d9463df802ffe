#pragma once
// Publishes an ApplicationPauseEvent on the bus each time the application is
// paused or resumed, from the moment the analytics service arrives until the
// controller ends.
#include "framework/models/EmptyModel.h"
#include "platform/runtime/Event.h"
#include "services/analytics/AnalyticsService.h"
#include "services/controllers/ServiceController.h"

namespace services {

class PauseAnalyticsController : public ServiceController<AnalyticsService, framework::EmptyModel> {
    HF_TYPE_BODY(PauseAnalyticsController)
protected:
    void InjectHandler() override;

private:
    platform::Connection pause_;
};
HF_TYPE(PauseAnalyticsController, "Services.Analytics.PauseAnalyticsController",
        HF_BASES(services::ServiceController<services::AnalyticsService, framework::EmptyModel>), .module = "Services")

}  // namespace services
