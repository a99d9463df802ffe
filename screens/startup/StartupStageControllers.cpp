#include "screens/startup/StartupStageControllers.h"

#include <string>

#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"

namespace ui {

std::optional<game::LoadingStage> StageGate::OnState(services::ServiceState state, bool allowed) {
    const bool entered = state == services::ServiceState::Success && last_ != services::ServiceState::Success;
    last_ = state;
    if (!entered || !allowed) return std::nullopt;
    return stage_;
}

template <class TService, game::LoadingStage Stage>
void StageEventController<TService, Stage>::Publish(game::LoadingStage stage) {
    platform::Log::Info("[Startup] stage " + std::to_string(static_cast<int>(stage)));
    if (framework::EventManager* bus = this->GetEventManager()) bus->Publish(game::LoadingStageStartedEvent(stage));
}

bool AuthenticationEventController::Allowed() const {
    if (connected_) return connected_();
    return Service() && Service()->IsAuthorized();
}

template class StageEventController<services::UserAgreementService, game::LoadingStage::LicenseAgreement>;
template class StageEventController<services::InternetService, game::LoadingStage::InternetConnectionCheck>;
template class StageEventController<services::CheckVersionService, game::LoadingStage::CDN_Loading>;
template class StageEventController<services::CheckSpaceService, game::LoadingStage::FreeSpaceCheck>;
template class StageEventController<services::AuthenticationManagerService, game::LoadingStage::GP_Auth>;

} // namespace ui
