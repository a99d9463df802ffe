#pragma once
// How the game asks for a review: the store-link behaviour opens the page the
// review settings give for the running platform; the default one only logs.
// Every answer is already complete.

#include <string>

#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {

class ServicesManager;
struct ReviewSettings;

class IReviewBehaviour {
public:
    virtual ~IReviewBehaviour() = default;
    virtual void Inject(ServicesManager& servicesManager) = 0;
    virtual platform::Task<bool> Initialize() = 0;
    // Whether a review may be shown now.
    virtual platform::Task<PairResult<bool, std::string>> RequestReview() = 0;
    virtual platform::Task<ValueResult<bool>> ShowReview() = 0;
};

class DefaultReviewBehaviour : public IReviewBehaviour {
public:
    void Inject(ServicesManager&) override {}
    platform::Task<bool> Initialize() override;
    platform::Task<PairResult<bool, std::string>> RequestReview() override;
    // Logs "Review popup showed"; success with true.
    platform::Task<ValueResult<bool>> ShowReview() override;
};

class StoreLinkReviewBehaviour : public IReviewBehaviour {
public:
    StoreLinkReviewBehaviour() = default;
    explicit StoreLinkReviewBehaviour(const ReviewSettings* settings) : settings_(settings) {}

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;
    platform::Task<PairResult<bool, std::string>> RequestReview() override;
    // Opens the link; success with false (the player's answer is not known).
    // A missing link fails with "Link for platform <name> not found".
    platform::Task<ValueResult<bool>> ShowReview() override;

    // Of the running platform: the only one, else the one for the running
    // application, else the first.
    ValueResult<std::string> GetLink() const;

private:
    const ReviewSettings* settings_ = nullptr;  // owned by the settings collection
};

} // namespace services
