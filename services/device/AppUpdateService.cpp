/*
 * Asks the update manager for update information at start and carries out an offered update.
 * Initialize either calls RunUpdate itself or waits, frame by frame, until a RunUpdate started
 * through DoUpdate has set the state to Success or Failed. The service state is thus the channel
 * between the two. In the editor the service succeeds at once without asking.
 */
#include "services/device/AppUpdateService.h"

#include "platform/engine/Application.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/ServicesManager.h"
#include "services/device/AppUpdateSettings.h"

namespace services {

namespace {

constexpr std::string_view kTag = "[AppUpdateService]";

std::string Describe(const platform::AppUpdateOptions& options) {
    return std::string(options.type == platform::AppUpdateType::Flexible ? "Flexible" : "Immediate") + " " +
           (options.allowAssetPackDeletion ? "True" : "False");
}

// An update already in progress counts as offered too. Initialize continues it without waiting for
// the player, even with UsedActionRequired.
bool Offered(platform::UpdateAvailability availability) {
    return availability == platform::UpdateAvailability::UpdateAvailable ||
           availability == platform::UpdateAvailability::DeveloperTriggeredUpdateInProgress;
}

}  // namespace

void AppUpdateService::Inject(ServicesManager& servicesManager) {
    wait_.Bind(servicesManager);
    const AppUpdateSettings* settings = nullptr;
    if (auto* collection = servicesManager.SettingsCollection()) settings = collection->GetSettings<AppUpdateSettings>();
    usedActionRequired_ = settings && settings->UsedActionRequired;
    // RunUpdate compares the priority with "<". At the default 3, priority 2 is flexible and 3 is
    // immediate; at 0, even priority 0 is immediate.
    priorityThreshold_ = settings && settings->ForceUpdate ? 0 : kDefaultPriorityThreshold;
}

platform::Connection AppUpdateService::AddOnAppUpdateInfo(std::function<void(const AppUpdateInfoHolder&)> handler) {
    if (!handler) return {};
    // Called before it is connected, because the move below empties handler. Before the first
    // answer it receives an empty holder.
    handler(info_);
    return onAppUpdateInfo_.Connect(std::move(handler));
}

platform::Task<bool> AppUpdateService::Initialize() {
    // Clears the outcome of an earlier try; a leftover Failed would end the wait for the player
    // below at once.
    SetState(ServiceState::Null);
    if (platform::Application::isEditor()) {
        SetState(ServiceState::Success);
        co_return true;
    }
    auto alive = LivenessToken();
    manager_ = platform::AppUpdateManagers::Current();
    const auto request = manager_->RequestUpdateInfo();
    while (!request->done)
        if (!co_await wait_.NextFrame(alive)) co_return false;

    if (request->succeeded) {
        info_ = request->info;
        onAppUpdateInfo_.Invoke(info_);
        // A handler of the event may have destroyed the service, so liveness is tested before
        // members are read again.
        if (!alive->load()) co_return false;
        if (Offered(request->info.availability)) {
            if (usedActionRequired_ && request->info.availability == platform::UpdateAvailability::UpdateAvailable) {
                wait_.LogOnce(kTag, "the player to start the update", "nobody can start it");
                while (State() != ServiceState::Success && State() != ServiceState::Failed)
                    if (!co_await wait_.NextFrame(alive)) co_return false;
                co_return State() == ServiceState::Success;
            }
            co_await RunUpdate(request->info);
            if (!alive->load()) co_return false;
            co_return State() == ServiceState::Success;
        }
    }
    // Reached when nothing is offered and also when the request failed: an unanswered question
    // doesn't hold up the start of the game.
    SetState(ServiceState::Success);
    co_return true;
}

void AppUpdateService::DoUpdate() {
    // Ignores repeated presses while an update runs.
    if (!info_ || updating_) return;
    platform::FireAndForget(RunUpdate(*info_), kTag);
}

platform::Task<void> AppUpdateService::RunUpdate(platform::AppUpdateInfo info) {
    if (!manager_) manager_ = platform::AppUpdateManagers::Current();
    updating_ = true;
    SetState(ServiceState::Initialization);
    platform::AppUpdateOptions options;
    options.type = info.updatePriority < priorityThreshold_ ? platform::AppUpdateType::Flexible
                                                           : platform::AppUpdateType::Immediate;
    options.allowAssetPackDeletion = false;
    platform::Log::Error("Start Update " + Describe(options));
    const auto request = manager_->StartUpdate(info, options);
    auto alive = LivenessToken();
    for (;;) {
        // The full interval passes before done is looked at: a request finished after 1 second is
        // noticed at about 5, one finished after 6 at about 10.
        const platform::DateTime next = platform::DateTime::UtcNow() + platform::TimeSpan(0, 0, 0, 0, static_cast<int>(kStatusCheckMilliseconds));
        while (platform::DateTime::UtcNow() < next)
            if (!co_await wait_.NextFrame(alive)) co_return;
        if (request->done) break;
    }
    platform::Log::Error("Complete Update? " + Describe(options));
    if (options.type == platform::AppUpdateType::Flexible) manager_->CompleteUpdate();
    // Cleared before the state changes, so code that reacts to the new state can call DoUpdate
    // again. Any final status other than Installed counts as Failed.
    updating_ = false;
    SetState(request->status == platform::AppUpdateStatus::Installed ? ServiceState::Success : ServiceState::Failed);
}

} // namespace services
