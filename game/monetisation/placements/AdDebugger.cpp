/*
 * Runs each ad show as a chain that ends in Report. ShowPlacementAd announces the show, wraps the
 * caller's callback so that it can be answered once, and passes it to Request, which picks the
 * injected requester or the ads service. The answer returns through that wrapper, at once or after
 * an await; with ads disabled the request is left out. The engine's instance slot, claimed in
 * OnCreated and freed in OnDestroy, decides which copy reacts to location entries.
 */
#include "game/monetisation/placements/AdDebugger.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "framework/events/EventManager.h"
#include "game/core/events/AdEvents.h"
#include "game/map/travel/TravelEvents.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TaskUtilities.h"
#include "platform/runtime/WeakRef.h"
#include "services/ads/AdvertisementManager.h"

namespace game {
namespace {

// Empty text counts as blank, since all_of holds for an empty range. The range from '\t' to '\r'
// takes in tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// Awaits the ads service and hands its result on; a fault becomes Failed.
// The service is called before the first suspension and never touched after it.
platform::Task<void> RequestFromService(services::AdvertisementManager* ads, std::string placementId,
                                        std::function<void(services::AdsResult)> done, std::string tag) {
    services::AdsResult result = services::AdsResult::Failed;
    try {
        // The id, callback and tag are parameters by value, so they live in the coroutine's frame
        // and can still be used after the wait.
        const services::AdRequestOutcome outcome = co_await ads->Request(placementId);
        result = outcome.Data.Result;
    } catch (const platform::OperationCanceledError&) {
        // The game ended while the ad showed: no fault of the request.
    } catch (const std::exception& error) {
        platform::Log::Error(tag + "The ad request of '" + placementId + "' failed: " + error.what());
    }
    // Called outside the try, so an exception from the callback is not logged as a failed request.
    // After a cancellation `result` still holds its initial Failed.
    done(result);
}

} // namespace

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
    // Reached only by a value outside the three cases. It must not be null, because Report joins
    // it to a std::string.
    return "";
}

void AdDebugger::OnCreated() {
    // Tested before the slot is claimed, so a later copy leaves the first one in place.
    if (AdDebugger* existing = Instance(); existing && existing != this) {
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine::Current().SetInstance<AdDebugger>(this);
    platform::GameObject& object = GetGameObject();
    if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr, true);
    platform::DontDestroyOnLoad(object);
}

void AdDebugger::OnDestroy() {
    // Only the holder clears the slot; otherwise the end of a surplus copy would unregister the
    // working one.
    if (Instance() == this) platform::Engine::Current().SetInstance<AdDebugger>(nullptr);
}

// The host may subscribe its controllers before this one wakes; a copy that
// loses to an earlier instance is subscribed until its object goes, but never
// draws (OnLocationEntered).
void AdDebugger::Subscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<PlayerEnterLocationEvent>(this, &AdDebugger::OnLocationEntered);
}

void AdDebugger::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<PlayerEnterLocationEvent>(this, &AdDebugger::OnLocationEntered);
}

void AdDebugger::OnLocationEntered(const PlayerEnterLocationEvent&) {
    if (Instance() != this) return;
    // kInterstitialChance is the threshold to exceed, so raising it makes ads rarer: a draw of
    // 0.85 shows one, a draw of 0.8 does not.
    if (platform::Random::Value() > kInterstitialChance) ShowPlacementAd(kInterstitialPlacement, nullptr, "");
}

void AdDebugger::ShowAdvertisementDebugger() {
    if (services::AdvertisementManager* ads = services::AdvertisementManager::instance())
        ads->ShowAdvertisementDebugger();
}

void AdDebugger::ShowPlacementAd(const std::string& placementId, ResultCallback callback, const std::string& source) {
    // Only a wholly blank source is replaced; spaces around other text are kept.
    const std::string shownSource = IsBlank(source) ? std::string() : source;
    // Published ahead of the IsDisabled test, so a show that needs no ad is announced too, with
    // the flag set.
    if (GetEventManager()) GetEventManager()->Publish(AdsWatch(placementId, "", false, IsDisabled, shownSource));
    if (IsDisabled) {
        Report(placementId, services::AdsResult::Finished, callback, shownSource);
        return;
    }
    platform::WeakRef<AdDebugger> self(this);
    // Only the first answer counts: a requester that answers and then throws
    // reports once.
    auto answered = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because std::function copies its captures; with a
    // plain bool each copy would count answers on its own.
    ResultCallback done = [self, placementId, callback, shownSource, answered](services::AdsResult result) {
        if (*answered) return;
        *answered = true;
        if (AdDebugger* alive = self.Get()) alive->Report(placementId, result, callback, shownSource);
    };
    try {
        Request(placementId, done);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(kTag) + "The ad request of '" + placementId + "' failed: " + error.what(),
                             this);
        // If the caller's callback threw while being answered inside Request, the flag is already
        // set and this call does nothing.
        done(services::AdsResult::Failed);
    }
}

void AdDebugger::Request(const std::string& placementId, const ResultCallback& done) {
    if (requester_) {
        requester_(placementId, done);
        return;
    }
    services::AdvertisementManager* ads = services::AdvertisementManager::instance();
    if (!ads) {
        // Answered within the caller's own call, so a callback may run before ShowPlacementAd
        // returns.
        done(services::AdsResult::Failed);
        return;
    }
    platform::FireAndForget(RequestFromService(ads, placementId, done, kTag), kTag);
}

void AdDebugger::Report(const std::string& placementId, services::AdsResult result, const ResultCallback& callback,
                        const std::string& source) {
    // The callback comes last, so the log line and AdsCallback are out before the caller acts on
    // the result.
    platform::Log::Info(std::string(kTag) + "Ad '" + placementId + "' (source '" + source + "'): " +
                            ResultName(result),
                        this);
    if (GetEventManager())
        GetEventManager()->Publish(AdsCallback(placementId, ResultName(result), result == services::AdsResult::Finished,
                                               IsDisabled, source));
    if (callback) callback(result);
}

} // namespace game
