/*
 * Loads the stored answer to the terms of use and keeps Initialize waiting, frame by frame, until
 * there is an answer. Inject comes first, since it binds the wait and fills state_ and settings_,
 * which Initialize reads. state_ mirrors the stored record, while isAgreed_ and isAnswered_ belong
 * to the current run. SetAgreed updates both sides, and the waiting loop notices through
 * isAnswered_.
 */
#include "services/device/UserAgreementService.h"

#include <nlohmann/json.hpp>

#include "platform/device/PromptAvailability.h"
#include "services/core/ServicesManager.h"
#include "services/device/StoredDeviceRecord.h"
#include "services/device/UserAgreementSettings.h"

namespace services {

// No value means there are no settings; settings without a link give an empty string.
std::optional<std::string> UserAgreementService::AgreementLink() const {
    if (!settings_) return std::nullopt;
    return settings_->AgreementLink;
}

void UserAgreementService::Inject(ServicesManager& servicesManager) {
    wait_.Bind(servicesManager);
    ReadState();
    // The pointer is not owned here, so the settings must stay valid for as long as the service
    // uses them.
    if (auto* collection = servicesManager.SettingsCollection()) settings_ = collection->GetSettings<UserAgreementSettings>();
}

void UserAgreementService::ReadState() {
    // Resetting first makes every early return below mean "not agreed".
    state_ = {};
    auto record = StoredDeviceRecord::Read(UserAgreementState::kKey, kTag);
    if (!record) return;
    auto agreed = record->find("agreed");
    if (agreed == record->end() || !agreed->is_boolean()) {
        StoredDeviceRecord::KeepAside(UserAgreementState::kKey, kTag, "has no true or false \"agreed\"");
        return;
    }
    state_.agreed = agreed->get<bool>();
}

bool UserAgreementService::IsEnoughSettingsHandler(const ServiceSettings& serviceSettings,
                                                   std::vector<SettingsError>& errors) {
    if (serviceSettings.GetBehaviour<UserAgreementSettings>()) return true;
    errors.push_back({"Add UserAgreementSettings to settings"});
    return false;
}

platform::Task<bool> UserAgreementService::Initialize() {
    auto alive = LivenessToken();
    isAgreed_ = state_.agreed;
    // Only a stored acceptance counts as an answer. After a refusal state_.agreed is false, so a
    // retry starts unanswered and waits again.
    isAnswered_ = state_.agreed;
    const bool playerCanAnswer = platform::PromptAvailability::PlayerCanAnswer();
    if (!isAnswered_ && !playerCanAnswer && settings_ && settings_->AgreeWithoutWindow) {
        // Nobody sees a window: the settings answer for this run, and nothing is
        // stored, so a later run in a window still asks.
        isAgreed_ = true;
        isAnswered_ = true;
    }
    SetState(isAgreed_ ? ServiceState::Success : ServiceState::Initialization);
    while (!isAnswered_) {
        wait_.LogOnce(kTag, "the player to accept the terms of use", "AgreeWithoutWindow is off");
        // Leaves at once when the wait reports false, without touching a member again.
        if (!co_await wait_.NextFrame(alive)) co_return false;
    }
    // Set again from isAgreed_, because SetIsAnswered can also end the loop and changes no state
    // itself.
    SetState(isAgreed_ ? ServiceState::Success : ServiceState::Failed);
    co_return State() == ServiceState::Success;
}

void UserAgreementService::SetAgreed(bool isAgreed) {
    isAgreed_ = isAgreed;
    state_.agreed = isAgreed;
    SetState(isAgreed ? ServiceState::Success : ServiceState::Failed);
    StoredDeviceRecord::Write(UserAgreementState::kKey, nlohmann::json{{"agreed", state_.agreed}});
    onAnswered_.Invoke(isAgreed_);
    // Set last, so the loop in Initialize goes on only after the state, the stored record and the
    // handlers are done.
    isAnswered_ = true;
}

platform::Connection UserAgreementService::AddOnAnswered(std::function<void(bool)> handler) {
    return onAnswered_.Connect(std::move(handler));
}

} // namespace services
