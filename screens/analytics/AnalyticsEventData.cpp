/*
 * Turns an event described in a scene into a push to the analytics service, which
 * FindAnalyticsService reaches through the game root.
 */
#include "screens/analytics/AnalyticsEventData.h"

#include "game/GameBootstrap.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/ServicesManager.h"

namespace game::analytics {

std::vector<services::AnalyticsParam> AnalyticsEventData::Params() const {
    std::vector<services::AnalyticsParam> params;
    params.reserve(Values.size());
    for (const AnalyticsEventValueData& value : Values) params.emplace_back(value.Name, services::AnalyticsValue(value.Value));
    return params;
}

bool AnalyticsEventData::Send(services::AnalyticsService* analyticsService) const {
    // Callers pass the result of their lookup unchecked, so a null service is an ordinary case
    // here. Parameters are built only after both checks.
    if (!analyticsService || !IsEnabled) return false;
    const std::vector<services::AnalyticsParam> params = Params();
    analyticsService->PushEvent(EventName, params);
    return true;
}

services::AnalyticsService* FindAnalyticsService(platform::WeakRef<services::AnalyticsService>& kept) {
    if (services::AnalyticsService* service = kept.Get()) return service;
    GameBootstrap* root = GameBootstrap::Instance();
    services::ServicesManager* manager = root ? root->Services() : nullptr;
    if (!manager) return nullptr;
    // The handle is weak, so once the service is gone Get returns null and the next call searches
    // again.
    kept = manager->Get<services::AnalyticsService>();
    return kept.Get();
}

}  // namespace game::analytics

