#pragma once
// An analytics event as a scene describes it: a name, its parameters as
// name-value texts, and a switch. Scene components send it through the
// services manager's analytics service; a disabled event is never sent.
//
// FindAnalyticsService keeps a service already found; otherwise it asks the
// composition root's services manager, and leaves the handle empty while the
// root or its services do not exist yet.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "services/analytics/AnalyticsParam.h"

namespace services {
class AnalyticsService;
}

namespace game::analytics {

struct AnalyticsEventValueData {
    std::string Name;
    std::string Value;
};
HF_RECORD(AnalyticsEventValueData, Name, Value)

struct AnalyticsEventData {
    std::string EventName;
    std::vector<AnalyticsEventValueData> Values;
    bool IsEnabled = true;

    // The values as parameters, in their order.
    std::vector<services::AnalyticsParam> Params() const;
    // Pushes the event when the service is there and the event is enabled;
    // true when it was pushed.
    bool Send(services::AnalyticsService* analyticsService) const;
};
HF_RECORD(AnalyticsEventData, EventName, Values, IsEnabled)

// The analytics service, looked up once and kept; null while there is none.
services::AnalyticsService* FindAnalyticsService(platform::WeakRef<services::AnalyticsService>& kept);

}  // namespace game::analytics
