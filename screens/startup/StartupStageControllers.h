#pragma once
// The start-up checks' loading stages: each controller follows one gate
// service and publishes its LoadingStageStartedEvent on the framework bus each
// time the service changes into Success (never twice for one success, though
// the internet check raises Success twice). The sign-in stage needs the player
// signed in as well. The services manager creates them with their services
// (settings/service_controllers.json).

#include <functional>
#include <optional>

#include "game/core/events/LoadingStageStartedEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/ServiceController.h"
#include "services/core/ServiceState.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/CheckSpaceService.h"
#include "services/device/UserAgreementService.h"
#include "services/internet/InternetService.h"
#include "services/version/CheckVersionService.h"

namespace ui {

// The rule of all five: a stage on each change into Success, when allowed.
class StageGate {
public:
    explicit StageGate(game::LoadingStage stage) : stage_(stage) {}
    std::optional<game::LoadingStage> OnState(services::ServiceState state, bool allowed = true);

private:
    game::LoadingStage stage_;
    services::ServiceState last_ = services::ServiceState::Null;
};

template <class TService, game::LoadingStage Stage>
class StageEventController : public services::ServiceStateController<TService> {
public:
    // Publishes the stage when the state allows it; public so tests can script states.
    void OnServiceState(services::ServiceState state) {
        if (const auto stage = gate_.OnState(state, Allowed())) Publish(*stage);
    }

protected:
    void ChangeStateHandler(services::ServiceState state) override { OnServiceState(state); }
    virtual bool Allowed() const { return true; }

private:
    void Publish(game::LoadingStage stage);
    StageGate gate_{Stage};
};

class LicenseEventController
    : public StageEventController<services::UserAgreementService, game::LoadingStage::LicenseAgreement> {
    HF_TYPE_BODY(LicenseEventController)
};
HF_TYPE(LicenseEventController, "Scripts.Services.LicenseEventController",
        HF_BASES(services::ServiceStateController<services::UserAgreementService>), .module = "Game")

class InternetEventController
    : public StageEventController<services::InternetService, game::LoadingStage::InternetConnectionCheck> {
    HF_TYPE_BODY(InternetEventController)
};
HF_TYPE(InternetEventController, "Scripts.Services.InternetEventController",
        HF_BASES(services::ServiceStateController<services::InternetService>), .module = "Game")

class CheckVersionEventController
    : public StageEventController<services::CheckVersionService, game::LoadingStage::CDN_Loading> {
    HF_TYPE_BODY(CheckVersionEventController)
};
HF_TYPE(CheckVersionEventController, "Scripts.Services.CheckVersionEventController",
        HF_BASES(services::ServiceStateController<services::CheckVersionService>), .module = "Game")

class SpaceCheckEventController
    : public StageEventController<services::CheckSpaceService, game::LoadingStage::FreeSpaceCheck> {
    HF_TYPE_BODY(SpaceCheckEventController)
};
HF_TYPE(SpaceCheckEventController, "Scripts.Services.SpaceCheckEventController",
        HF_BASES(services::ServiceStateController<services::CheckSpaceService>), .module = "Game")

class AuthenticationEventController
    : public StageEventController<services::AuthenticationManagerService, game::LoadingStage::GP_Auth> {
    HF_TYPE_BODY(AuthenticationEventController)
public:
    // By default whether the service has the player signed in; tests set it.
    void SetConnectedCheck(std::function<bool()> check) { connected_ = std::move(check); }

protected:
    bool Allowed() const override;

private:
    std::function<bool()> connected_;
};
HF_TYPE(AuthenticationEventController, "Scripts.Services.AuthenticationEventController",
        HF_BASES(services::ServiceStateController<services::AuthenticationManagerService>), .module = "Game")

} // namespace ui
