#include "services/device/PlayerDataService.h"

#include <mutex>

#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/PlayerNameComponent.h"

namespace services {

namespace {

std::shared_ptr<PlayerProfile>& CurrentProfile() {
    static std::shared_ptr<PlayerProfile> profile;
    return profile;
}

platform::Event<const std::shared_ptr<PlayerProfile>&>& PlayerChanged() {
    static platform::Event<const std::shared_ptr<PlayerProfile>&> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

}  // namespace

PlayerDataService::PlayerDataService() = default;
PlayerDataService::~PlayerDataService() = default;

std::shared_ptr<PlayerProfile> PlayerDataService::Current() {
    auto& profile = CurrentProfile();
    if (!profile) profile = std::make_shared<PlayerProfile>(PlayerNameComponent::GetDisplayName());
    return profile;
}

platform::Connection PlayerDataService::AddOnPlayerChanged(PlayerHandler handler) {
    return PlayerChanged().Connect(std::move(handler));
}

void PlayerDataService::ResetCurrent() { CurrentProfile().reset(); }

PlayerDataProvider& PlayerDataService::Provider() {
    if (!provider_) provider_ = std::make_shared<DevicePlayerDataProvider>();
    return *provider_;
}

void PlayerDataService::Inject(ServicesManager& servicesManager) {
    authentication_ = servicesManager.Get<AuthenticationManagerService>();
    if (!authentication_) platform::Log::Error("AuthenticationService Missed!", this);
}

platform::Task<void> PlayerDataService::AskProvider(std::shared_ptr<std::atomic<bool>> alive) {
    // The worker touches only the provider, which it keeps alive; the profile
    // goes to the main thread, where the service (if still alive) takes it.
    Provider();
    auto kept = provider_;
    return platform::RunInBackground([kept, alive, this] {
        kept->Initialize([alive, this](std::shared_ptr<PlayerProfile> profile) {
            platform::MainThreadDispatcher::Enqueue([alive, this, profile = std::move(profile)]() mutable {
                if (alive->load()) ApplyPlayer(std::move(profile));
            });
        });
    });
}

platform::Task<bool> PlayerDataService::Initialize() {
    if (State() != ServiceState::Initialization) {
        SetState(ServiceState::Initialization);
        // Asked here, on the main thread: the manager is main-thread state.
        const bool authorized = authentication_ && authentication_->IsAuthorized();
        if (authorized) {
            auto alive = LivenessToken();
            co_await AskProvider(alive);
            // A provider that answered at once queued its profile before the
            // worker finished; when the worker beat this await there was no
            // suspension, so one pump lets that profile land before success.
            co_await platform::Yield();
            if (!alive->load()) co_return false;
        }
    }
    SetState(ServiceState::Success);
    co_return true;
}

void PlayerDataService::SetPlayer(std::shared_ptr<PlayerProfile> profile) {
    if (platform::MainThreadDispatcher::IsMainThread()) {
        ApplyPlayer(std::move(profile));
        return;
    }
    auto alive = LivenessToken();
    platform::MainThreadDispatcher::Enqueue([alive, this, profile = std::move(profile)]() mutable {
        if (alive->load()) ApplyPlayer(std::move(profile));
    });
}

void PlayerDataService::ApplyPlayer(std::shared_ptr<PlayerProfile> profile) {
    CurrentProfile() = std::move(profile);
    PlayerChanged().Invoke(CurrentProfile());
    SetState(ServiceState::Success);
}

} // namespace services
