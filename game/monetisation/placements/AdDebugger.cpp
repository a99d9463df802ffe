#include "game/monetisation/placements/AdDebugger.h"

#include "framework/events/EventManager.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/WeakRef.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

AdDebugger* AdDebugger::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<AdDebugger>() : nullptr;
}

const char* AdDebugger::ResultName(services::AdsResult result) {
    switch (result) {
    case services::AdsResult::Skipped: return "Skipped";
    case services::AdsResult::Failed: return "Failed";
    case services::AdsResult::Finished: return "Finished";
    }
    return "";
}

void AdDebugger::OnCreated() { platform::Engine::Current().SetInstance<AdDebugger>(this); }

void AdDebugger::OnDestroy() {
    if (Instance() == this) platform::Engine::Current().SetInstance<AdDebugger>(nullptr);
}

void AdDebugger::ShowPlacementAd(const std::string& placementId, ResultCallback callback, const std::string& source) {
    if (GetEventManager()) GetEventManager()->Publish(AdsWatch(placementId, "", false, IsDisabled, source));
    if (IsDisabled) {
        Report(placementId, services::AdsResult::Finished, callback, source);
        return;
    }
    platform::WeakRef<AdDebugger> self(this);
    ResultCallback done = [self, placementId, callback, source](services::AdsResult result) {
        if (AdDebugger* alive = self.Get()) alive->Report(placementId, result, callback, source);
    };
    if (requester_) {
        requester_(placementId, std::move(done));
        return;
    }
    services::AdvertisementManager* ads = services::AdvertisementManager::instance();
    if (!ads) {
        done(services::AdsResult::Failed);
        return;
    }
    ads->RequestAdvertise(placementId, [done](const services::AdRequestOutcome& outcome) { done(outcome.Data.Result); });
}

void AdDebugger::Report(const std::string& placementId, services::AdsResult result, const ResultCallback& callback,
                        const std::string& source) {
    if (GetEventManager())
        GetEventManager()->Publish(AdsCallback(placementId, ResultName(result), result == services::AdsResult::Finished,
                                               IsDisabled, source));
    if (callback) callback(result);
}

} // namespace game
