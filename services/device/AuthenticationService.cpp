/*
 * Passes sign-in calls on to a single behaviour, which Inject makes from the settings unless one
 * was set before. Initialize turns that behaviour's answer into the service state. Without a
 * behaviour, queries, listeners and sign-out quietly do nothing, while GetPlayer and both forms of
 * Connect throw.
 */
#include "services/device/AuthenticationService.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationServiceSettings.h"

namespace services {

namespace {
constexpr std::string_view kTag = "[AuthenticationService]";
}

IAuthenticationBehaviour& AuthenticationService::RequireBehaviour() const {
    if (!behaviour_) throw platform::InvalidOperationError("AuthenticationService has no sign-in behaviour");
    return *behaviour_;
}

AuthenticationService::AuthenticationService() = default;
AuthenticationService::~AuthenticationService() = default;

platform::Connection AuthenticationService::AddOnStateChanged(StateHandler handler) {
    // Without a behaviour the handler is dropped, not kept for later, so listeners must be added
    // after SetBehaviour or Inject.
    if (!behaviour_) return {};
    return behaviour_->OnStateChanged().Connect(std::move(handler));
}

void AuthenticationService::RemoveOnStateChanged(platform::Connection& connection) { connection.Disconnect(); }

bool AuthenticationService::IsAuthenticated() const { return behaviour_ && behaviour_->IsAuthenticated(); }

void AuthenticationService::Inject(ServicesManager& servicesManager) {
    // A behaviour that is already there is kept, so a repeated Inject does not lose its listeners.
    if (!behaviour_) {
        const AuthenticationServiceSettings* settings = nullptr;
        if (auto* collection = servicesManager.SettingsCollection())
            settings = collection->GetSettings<AuthenticationServiceSettings>();
        AuthenticationServiceSettings defaults;
        // An unknown id gives null here, which Initialize then reports as Failed.
        behaviour_ = AuthenticationServiceSettings::MakeBehaviour(settings ? settings->Behaviour : defaults.Behaviour);
    }
    if (behaviour_) behaviour_->Inject(servicesManager);
}

platform::Task<bool> AuthenticationService::Initialize() {
    if (!behaviour_) {
        platform::Log::Error(std::string(kTag) + " No sign-in behaviour");
        SetState(ServiceState::Failed);
        co_return false;
    }
    auto alive = LivenessToken();
    const bool ready = co_await behaviour_->Initialize();
    // The service may have been destroyed during the wait, so the token is checked before SetState
    // touches it.
    if (!alive->load()) co_return false;
    SetState(ready ? ServiceState::Success : ServiceState::Failed);
    co_return ready;
}

platform::Task<ValueResult<PlayerIdentity>> AuthenticationService::GetPlayer() { return RequireBehaviour().GetPlayer(); }

platform::Task<ValueResult<bool>> AuthenticationService::Connect(SignInInteractivity signInInteractivity) {
    return RequireBehaviour().Connect(signInInteractivity);
}

void AuthenticationService::Connect(SignInInteractivity signInInteractivity,
                                    std::function<void(const Result&)> callback) {
    // The lambda captures nothing because its closure is gone once Connect returns; the task and
    // the callback are parameters, which the coroutine keeps for as long as it runs.
    auto run = [](platform::Task<ValueResult<bool>> connect,
                  std::function<void(const Result&)> reply) -> platform::Task<void> {
        const Result result = co_await connect;
        if (reply) reply(result);
    };
    // RequireBehaviour runs before the task starts, so a missing behaviour throws straight to the
    // caller instead of being logged.
    platform::FireAndForget(run(RequireBehaviour().Connect(signInInteractivity), std::move(callback)), kTag);
}

void AuthenticationService::Disconnect() {
    if (behaviour_) behaviour_->Disconnect();
}

} // namespace services
