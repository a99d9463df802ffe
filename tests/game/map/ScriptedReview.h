/*
 * Answers the review interface with finished tasks that carry whatever results a test put in the
 * public fields beforehand, and counts how often the review is shown.
 */
#pragma once
// A review behaviour whose request and showing answer as the test says.

#include <string>

#include "platform/runtime/Task.h"
#include "services/core/Result.h"
#include "services/device/ReviewBehaviours.h"

namespace gametest {

class ScriptedReview : public services::IReviewBehaviour {
public:
    services::PairResult<bool, std::string> request;
    services::ValueResult<bool> show;
    int shows = 0;
    void Inject(services::ServicesManager&) override {}
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    platform::Task<services::PairResult<bool, std::string>> RequestReview() override {
        return platform::Task<services::PairResult<bool, std::string>>::FromResult(request);
    }
    platform::Task<services::ValueResult<bool>> ShowReview() override {
        // Counted before the answer is given, so a showing scripted to fail is counted as well.
        ++shows;
        return platform::Task<services::ValueResult<bool>>::FromResult(show);
    }
};

}  // namespace gametest
