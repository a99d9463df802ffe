#pragma once
// The scene components that send analytics events without code.

#include "platform/runtime/TypeInfo.h"

namespace game::analytics {

void RegisterAnalyticsComponentTypes(platform::TypeRegistry& registry);
void RegisterAnalyticsComponents();

}  // namespace game::analytics
