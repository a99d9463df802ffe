/*
 * Awake finds the service and the later callbacks reuse that handle without searching again; with
 * an empty handle, Send does nothing.
 */
#include "screens/analytics/LifecycleEventAnalytics.h"

namespace game::analytics {

void LifecycleEventAnalytics::Awake() { awakeEvent.Send(FindAnalyticsService(service_)); }

void LifecycleEventAnalytics::OnEnable() { enableEvent.Send(service_.Get()); }

void LifecycleEventAnalytics::OnDisable() { disableEvent.Send(service_.Get()); }

void LifecycleEventAnalytics::OnDestroy() { destroyEvent.Send(service_.Get()); }

}  // namespace game::analytics
