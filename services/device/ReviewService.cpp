/*
 * Chooses a review behaviour from the settings and forwards calls to it. Inject has to run first:
 * until then Behaviour() throws, and with it Initialize, RequestReview and ShowReview fail.
 */
#include "services/device/ReviewService.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Errors.h"
#include "services/core/ServicesManager.h"
#include "services/device/ReviewSettings.h"

namespace services {

ReviewService::ReviewService() = default;
ReviewService::~ReviewService() = default;

std::unique_ptr<IReviewBehaviour> ReviewService::CreateBehaviour(const ReviewSettings* settings) {
    // Null settings or no link for the running platform select the logging behaviour, so
    // ShowReview still has a successful answer.
    if (settings && settings->HasLinkFor(platform::Application::platform()))
        return std::make_unique<StoreLinkReviewBehaviour>(settings);
    return std::make_unique<DefaultReviewBehaviour>();
}

void ReviewService::Inject(ServicesManager& servicesManager) {
    const ReviewSettings* settings = nullptr;
    if (auto* collection = servicesManager.SettingsCollection()) settings = collection->GetSettings<ReviewSettings>();
    behaviour_ = CreateBehaviour(settings);
    behaviour_->Inject(servicesManager);
}

IReviewBehaviour& ReviewService::Behaviour() const {
    if (!behaviour_) throw platform::InvalidOperationError("Not Initialized  Api");
    return *behaviour_;
}

platform::Task<bool> ReviewService::Initialize() {
    auto alive = LivenessToken();
    const bool ready = co_await Behaviour().Initialize();
    // The service may have been destroyed during the await, so the token is checked before its
    // state is touched. A behaviour that answers false leaves the state unchanged.
    if (!alive->load()) co_return false;
    if (ready) SetState(ServiceState::Success);
    co_return ready;
}

platform::Task<PairResult<bool, std::string>> ReviewService::RequestReview() { return Behaviour().RequestReview(); }

platform::Task<ValueResult<bool>> ReviewService::ShowReview() { return Behaviour().ShowReview(); }

} // namespace services
