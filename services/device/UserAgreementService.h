#pragma once
// Holds the start-up until the player has accepted the terms of use. An
// acceptance is stored (the record "Services.Device.UserAgreementState") and
// counts at every later start; a refusal ends the initialisation Failed, and
// the services manager's retry waits for a new answer. A run in which nobody
// can answer (no window) takes AgreeWithoutWindow for that run only. The
// first wait of a run logs which gate holds the start.

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Event.h"
#include "services/core/Service.h"
#include "services/device/PlayerAnswerWait.h"

namespace services {

struct UserAgreementSettings;

struct UserAgreementState {
    static constexpr std::string_view kKey = "Services.Device.UserAgreementState";
    bool agreed = false;
};

class UserAgreementService : public Service {
    HF_TYPE_BODY(UserAgreementService)
public:
    static constexpr std::string_view kTag = "[UserAgreementService]";

    std::optional<std::string> AgreementLink() const;
    const UserAgreementState& StoredState() const { return state_; }
    bool IsAgreed() const { return isAgreed_; }
    void SetIsAgreed(bool value) { isAgreed_ = value; }
    bool IsAnswered() const { return isAnswered_; }
    void SetIsAnswered(bool value) { isAnswered_ = value; }

    // Records and stores the player's answer, raises OnAnswered and ends a
    // waiting Initialize.
    void SetAgreed(bool isAgreed);
    platform::Connection AddOnAnswered(std::function<void(bool)> handler);
    void RemoveOnAnswered(platform::Connection& connection) { connection.Disconnect(); }

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

protected:
    bool IsNecessaryByDefault() const override { return true; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    void ReadState();

    PlayerAnswerWait wait_;
    const UserAgreementSettings* settings_ = nullptr;
    UserAgreementState state_;
    bool isAgreed_ = false;
    bool isAnswered_ = false;
    platform::Event<bool> onAnswered_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(UserAgreementService, "Services.Device.UserAgreementService", HF_BASES(Service), .module = "Services")

} // namespace services
