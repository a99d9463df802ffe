/*
 * Gathers the reasons to save into SaveRequestedEvent and, as a subscriber to that event, does the
 * saving itself. Pause, focus loss, the last advertisement finish and the retry in Update pass
 * through RequestSave, which may refuse; OnQuit publishes directly. savePending_ remembers a
 * refused request. Subscribe must have run first, or a published event does not reach
 * OnSaveRequested.
 */
#include "game/core/state/SaveController.h"

#include <exception>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/state/StateManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "services/ads/AdvertisementManager.h"
#include "services/core/ServicesManager.h"

namespace game {

void SaveController::Initialize() { lastSaveFrame_ = platform::Time::frameCount(); }

void SaveController::Update() {
    // AdRequestsExpired stands last because it has effects: it logs and zeroes the count. Here it
    // runs only while a save is waiting behind an open request.
    if (savePending_ && openAdRequests_ != 0 && AdRequestsExpired()) RequestSave();
}

void SaveController::Subscribe() {
    GetEventManager()->Subscribe<SaveRequestedEvent>(this, &SaveController::OnSaveRequested);
    // The services are built before the game core's controllers subscribe.
    if (auto* servicesManager = services::ServicesManager::Instance())
        if (auto* ads = servicesManager->Get<services::AdvertisementManager>()) {
            // The lambdas capture this, so the connections are kept for Unsubscribe to cut.
            adRequestStarted_ = ads->ConnectOnRequest([this](const services::AdShowTiming&) { OnAdRequestStarted(); });
            adRequestFinished_ = ads->ConnectOnRequestFinished([this] { OnAdRequestFinished(); });
        }
}

void SaveController::Unsubscribe() {
    GetEventManager()->Unsubscribe<SaveRequestedEvent>(this, &SaveController::OnSaveRequested);
    adRequestStarted_.Disconnect();
    adRequestFinished_.Disconnect();
}

void SaveController::OnPause(bool pauseStatus) {
    if (pauseStatus) RequestSave();
}

void SaveController::OnQuit() {
    // The last chance to save: neither the once-a-frame rule nor an open
    // advertisement request may skip it.
    savePending_ = false;
    // Marks the frame as used, so a pause or focus loss later in the same frame does not save
    // again.
    lastSaveFrame_ = platform::Time::frameCount();
    GetEventManager()->Publish<SaveRequestedEvent>();
}

void SaveController::OnFocus(bool focus) {
    if (!focus) RequestSave();
}

void SaveController::OnAdRequestStarted() {
    // Only the step from 0 to 1 sets the time, so overlapping requests share one limit. With
    // starts at 10 s and 50 s and the default 120 s, both expire once the clock passes 130 s, even
    // if the first has finished.
    if (openAdRequests_++ == 0) adRequestsOpenedAt_ = platform::Time::realtimeSinceStartup();
}

void SaveController::OnAdRequestFinished() {
    if (openAdRequests_ == 0) return;
    // The count drops before RequestSave is called, which would otherwise still see an open
    // request and refuse.
    if (--openAdRequests_ == 0 && savePending_) RequestSave();
}

void SaveController::RequestSave() {
    // Set ahead of the checks, so that either early return leaves the request on record.
    savePending_ = true;
    const int frame = platform::Time::frameCount();
    if (lastSaveFrame_ && *lastSaveFrame_ == frame) return;
    if (openAdRequests_ != 0 && !AdRequestsExpired()) return;
    savePending_ = false;
    lastSaveFrame_ = frame;
    GetEventManager()->Publish<SaveRequestedEvent>();
}

bool SaveController::AdRequestsExpired() {
    const double open = platform::Time::realtimeSinceStartup() - adRequestsOpenedAt_;
    // The limit itself still holds saving: 120 s open gives false, anything above it true.
    if (open <= maxAdRequestSeconds) return false;
    platform::Log::Warning("[SaveController] " + std::to_string(openAdRequests_) +
                           " advertisement request(s) open for over " +
                           platform::FloatToRoundTrip(maxAdRequestSeconds) + " s no longer hold saving");
    // Zeroed only after the warning has printed the count.
    openAdRequests_ = 0;
    return true;
}

void SaveController::OnSaveRequested(const SaveRequestedEvent&) {
    GetEventManager()->Publish<BeforeSaveEvent>();
    try {
        framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
        // Without a core or its state manager SaveAll cannot be reached, so the current
        // SaveToCloudPrefs data is serialized directly.
        framework::StateManager* stateManager = core ? core->GetStateManager() : nullptr;
        // SaveAll logs each model that fails and still writes the others.
        if (stateManager)
            stateManager->SaveAll();
        else
            SaveToCloudPrefs::SerializeCurrent();
    } catch (const std::exception& error) {
        // Logged and not rethrown, so the flush below still runs.
        platform::Log::Error(std::string("[SaveController] Saving the models failed: ") + error.what());
    }
    // Flushed here too: a save made on the way to the background must reach the
    // disk before the system may end the process.
    platform::PlayerPrefs::Save();
}

} // namespace game
