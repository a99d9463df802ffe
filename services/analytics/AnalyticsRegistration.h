#pragma once
// Registration of the analytics controllers, the logger service, the service
// bridges and their events, the aggregate table's row type and the bridges'
// scene components.
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace services {

void RegisterAnalyticsTypes(platform::TypeRegistry& registry);
void RegisterAnalyticsBalanceTypes(framework::BalanceTypes& types);
void RegisterAnalyticsComponents();

}  // namespace services
