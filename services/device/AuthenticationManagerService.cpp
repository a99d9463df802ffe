/*
 * Decides whether the player plays as a guest or signed in, and drives the chosen sign-in
 * behaviour. Inject picks the behaviour and loads the stored choice; Initialize subscribes to the
 * behaviour's events and waits for a choice. Sign-in results come back through
 * HandleAuthorization, which sets the service state, stores the choice and passes the event on.
 * The waiting loop polls Choice, so SetIncognito only has to change data_.state to release it.
 */
#include "services/device/AuthenticationManagerService.h"

#include <nlohmann/json.hpp>

#include "platform/device/PromptAvailability.h"
#include "platform/runtime/Log.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationBehaviourTypes.h"
#include "services/device/AuthenticationSettings.h"
#include "services/device/StoredDeviceRecord.h"

namespace services {

AuthenticationManagerService::AuthenticationManagerService() = default;
AuthenticationManagerService::~AuthenticationManagerService() = default;

void AuthenticationManagerService::Inject(ServicesManager& servicesManager) {
    wait_.Bind(servicesManager);
    const ServiceSettings* entry = servicesManager.SettingsCollection()
                                       ? servicesManager.SettingsCollection()->Find<AuthenticationManagerService>()
                                       : nullptr;
    if (entry) {
        settings_ = entry->GetBehaviour<AuthenticationSettings>();
        // The first supporting candidate is moved out and the others are destroyed with the list.
        // When none fits, behaviour_ stays null and Initialize falls back to guest play.
        for (auto& candidate : AuthenticationBehaviourTypes::MakeCandidates())
            if (!behaviour_ && candidate->Supports(*entry)) behaviour_ = std::move(candidate);
    }
    ReadData();
}

bool AuthenticationManagerService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                           std::vector<SettingsError>& errors) {
    if (serviceSettings.GetBehaviour<AuthenticationSettings>()) return true;
    errors.push_back({"Can't find AuthenticationSettings"});
    return false;
}

void AuthenticationManagerService::SetBehaviour(std::unique_ptr<AuthenticationBehaviourBase> behaviour) {
    // The old behaviour's events are cut before it is destroyed, and clearing subscribed_ makes
    // the next Initialize subscribe to the new one.
    authorizationConnection_.Disconnect();
    connectingConnection_.Disconnect();
    subscribed_ = false;
    behaviour_ = std::move(behaviour);
}

void AuthenticationManagerService::ReadData() {
    data_ = {};
    auto record = StoredDeviceRecord::Read(AuthenticationData::kKey, kTag);
    if (!record) return;
    auto state = record->find("state");
    // Checked as long long before the narrowing cast: 4294967297 read as a 32-bit int could turn
    // into 1 and pass. A rejected record is set aside and data_ keeps its defaults.
    if (state == record->end() || !state->is_number_integer() || state->get<long long>() < 0 ||
        state->get<long long>() > 2) {
        StoredDeviceRecord::KeepAside(AuthenticationData::kKey, kTag, "has no \"state\" of 0, 1 or 2");
        return;
    }
    data_.state = static_cast<AuthenticationState>(state->get<int>());
}

void AuthenticationManagerService::WriteData() {
    StoredDeviceRecord::Write(AuthenticationData::kKey, nlohmann::json{{"state", static_cast<int>(data_.state)}});
}

// The guest choice for this run is laid over the stored one and never written, so the stored state
// stays None. A choice made by the player takes precedence.
AuthenticationState AuthenticationManagerService::Choice() const {
    if (data_.state == AuthenticationState::None && guestThisRun_) return AuthenticationState::Incognito;
    return data_.state;
}

platform::Connection AuthenticationManagerService::AddOnAuthorizationChanged(std::function<void(bool)> handler) {
    return onAuthorizationChanged_.Connect(std::move(handler));
}

platform::Connection AuthenticationManagerService::AddOnConnectingChanged(std::function<void(bool)> handler) {
    return onConnectingChanged_.Connect(std::move(handler));
}

// Stores the choice without calling the behaviour. While WaitForAuthorization waits, true lets the
// player in as a guest, and false leads to Connect.
void AuthenticationManagerService::SetIncognito(bool isIncognito) {
    data_.state = isIncognito ? AuthenticationState::Incognito : AuthenticationState::Authorized;
    WriteData();
}

void AuthenticationManagerService::SignIn() {
    if (!behaviour_ || data_.state == AuthenticationState::Authorized || behaviour_->IsConnecting()) return;
    behaviour_->Connect();
}

void AuthenticationManagerService::SignOut() {
    if (!behaviour_ || data_.state != AuthenticationState::Authorized || behaviour_->IsConnecting()) return;
    // Incognito rather than None, so the next start lets the player in as a guest without asking
    // again.
    data_.state = AuthenticationState::Incognito;
    WriteData();
    behaviour_->Disconnect();
}

// A failed sign-in resets the choice to None, so the next WaitForAuthorization asks again instead
// of repeating the sign-in. State and record are updated before the event, so its handlers see the
// new values.
void AuthenticationManagerService::HandleAuthorization(bool authorized) {
    SetState(authorized ? ServiceState::Success : ServiceState::Failed);
    data_.state = authorized ? AuthenticationState::Authorized : AuthenticationState::None;
    WriteData();
    onAuthorizationChanged_.Invoke(authorized);
}

platform::Task<bool> AuthenticationManagerService::Initialize() {
    auto alive = LivenessToken();
    if (!behaviour_) {
        if (!missingLogged_) {
            missingLogged_ = true;
            platform::Log::Error(std::string(kTag) + " No sign-in behaviour serves the provider " +
                                 (settings_ ? std::string(AuthenticationProviderName(settings_->Provider))
                                            : std::string("(no AuthenticationSettings)")) +
                                 "; the player plays as a guest");
        }
        // Not written to the record, so a choice stored earlier survives a run without a
        // behaviour.
        data_.state = AuthenticationState::Incognito;
        SetState(ServiceState::Success);
        co_return true;
    }
    // Initialize may run again after a failure; a second subscription would handle each sign-in
    // result twice.
    if (!subscribed_) {
        subscribed_ = true;
        authorizationConnection_ = behaviour_->OnAuthorizationChanged().Connect([this](bool authorized) {
            HandleAuthorization(authorized);
        });
        connectingConnection_ = behaviour_->OnConnectingChanged().Connect([this](bool connecting) {
            onConnectingChanged_.Invoke(connecting);
        });
    }
    co_await behaviour_->Initialize();
    if (!alive->load()) co_return false;
    ServiceState state = co_await WaitForAuthorization();
    co_return alive->load() && state == ServiceState::Success;
}

platform::Task<ServiceState> AuthenticationManagerService::WaitForAuthorization() {
    auto alive = LivenessToken();
    // Another call is already waiting for the choice. The caller gets Initialization, which
    // Initialize turns into false.
    if (State() == ServiceState::Initialization) co_return State();
    guestThisRun_ = !platform::PromptAvailability::PlayerCanAnswer() && settings_ && settings_->GuestWithoutWindow();
    if (Choice() == AuthenticationState::None) SetState(ServiceState::Initialization);
    while (Choice() == AuthenticationState::None) {
        wait_.LogOnce(kTag, "the player's sign-in choice (guest or sign in)", "ChoiceWithoutWindow is empty");
        if (!co_await wait_.NextFrame(alive)) co_return ServiceState::Null;
    }
    if (Choice() == AuthenticationState::Incognito) {
        SetState(ServiceState::Success);
        co_return ServiceState::Success;
    }
    // Only Authorized is left here. The result arrives through HandleAuthorization, so the
    // behaviour must have raised its authorization event by the time this loop sees IsConnecting
    // false; State() is returned as it then stands.
    behaviour_->Connect();
    while (behaviour_->IsConnecting()) {
        if (!co_await wait_.NextFrame(alive)) co_return ServiceState::Null;
    }
    co_return State();
}

} // namespace services
