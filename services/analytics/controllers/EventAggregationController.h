#pragma once
// Turns the aggregates of AnalyticsEventsModel into analytics events. Each data
// event class gets one recorder on the bus, which keeps the values of the last
// event of that id; each trigger class gets one sender, which pushes every
// aggregate it triggers (in table order, once per listing) with the recorded
// values of the aggregate's data events. Recorders subscribe before senders,
// so a trigger that is also a data event is recorded before it is sent. None
// values and blank texts are not sent.
//
// A parameter name that two data events of one aggregate share is logged once
// at injection ("Duplicated param ..."); both are still sent.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/controllers/AnalyticsEventsModel.h"
#include "services/controllers/ServiceController.h"

namespace services {

class EventAggregationController : public ServiceController<AnalyticsService, AnalyticsEventsModel> {
    HF_TYPE_BODY(EventAggregationController)
public:
    EventAggregationController();
    ~EventAggregationController() override;

    using ServiceController<AnalyticsService, AnalyticsEventsModel>::Inject;
    void Inject() override;
    void Unsubscribe() override;

    // Sends one aggregate now with what has been recorded.
    void Send(const AggregateEventModel& aggregate);

private:
    class Listener;
    void Record(const EventModel& model, const framework::IEvent& event);
    static void CheckDuplicate(const std::string& name, std::map<std::string, std::string>& names,
                               const std::string& modelName, std::vector<std::string>& errors);

    std::map<std::string, std::vector<std::optional<AnalyticsValue>>> recorded_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<AnalyticsParam> pending_;
};
HF_TYPE(EventAggregationController, "Services.Analytics.EventAggregationController",
        HF_BASES(services::ServiceController<services::AnalyticsService, services::AnalyticsEventsModel>),
        .module = "Services")

}  // namespace services
