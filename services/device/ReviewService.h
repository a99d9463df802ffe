#pragma once
// Asks the player for a review of the game through a review behaviour: the
// store-link one when the review settings have a link for the running
// platform, the default (log-only) one otherwise. Not necessary.

#include <memory>
#include <string>

#include "platform/runtime/TypeInfo.h"
#include "services/core/Service.h"
#include "services/device/ReviewBehaviours.h"

namespace services {

class ReviewService : public Service {
    HF_TYPE_BODY(ReviewService)
public:
    ReviewService();
    ~ReviewService() override;

    void Inject(ServicesManager& servicesManager) override;
    // Success when the behaviour starts.
    platform::Task<bool> Initialize() override;

    platform::Task<PairResult<bool, std::string>> RequestReview();
    platform::Task<ValueResult<bool>> ShowReview();

    // Throws InvalidOperationError "Not Initialized  Api" before Inject.
    IReviewBehaviour& Behaviour() const;
    // Replaces the behaviour Inject chose (a device profile, a test's script);
    // only between requests, since a running request belongs to the old one.
    void SetBehaviour(std::unique_ptr<IReviewBehaviour> behaviour) { behaviour_ = std::move(behaviour); }
    static std::unique_ptr<IReviewBehaviour> CreateBehaviour(const ReviewSettings* settings);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::unique_ptr<IReviewBehaviour> behaviour_;
};

HF_TYPE(ReviewService, "Services.Device.ReviewService", HF_BASES(Service), .module = "Services")

} // namespace services
