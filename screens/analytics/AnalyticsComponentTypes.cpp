/*
 * Registers the same two components in both places: as types in the registry passed in, and as
 * scene components in ComponentRegistry. A new analytics component needs a line in each function.
 */
#include "screens/analytics/AnalyticsComponentTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/analytics/ButtonEventAnalytics.h"
#include "screens/analytics/LifecycleEventAnalytics.h"

namespace game::analytics {

void RegisterAnalyticsComponentTypes(platform::TypeRegistry& registry) {
    registry.Register<ButtonEventAnalytics>();
    registry.Register<LifecycleEventAnalytics>();
}

void RegisterAnalyticsComponents() {
    platform::ComponentRegistry::Register<ButtonEventAnalytics>();
    platform::ComponentRegistry::Register<LifecycleEventAnalytics>();
}

}  // namespace game::analytics
