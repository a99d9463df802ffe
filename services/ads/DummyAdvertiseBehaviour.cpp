/*
 * Request plays the part of an ad by timing alone, and a shared flag tells it after the wait
 * whether the behaviour still exists.
 */
#include "services/ads/DummyAdvertiseBehaviour.h"

namespace services {

DummyAdvertiseBehaviour::~DummyAdvertiseBehaviour() { *alive_ = false; }

platform::Task<AdRequestOutcome> DummyAdvertiseBehaviour::Request(const AdPlacement& placement) {
    // Copied before the wait, so the result does not read the placement afterwards.
    const std::string id = placement.Id();
    const auto alive = alive_;
    onRequest_.Invoke(AdShowTiming(kShowSeconds));
    AdsClock& clock = clock_ ? *clock_ : AdsClock::Engine();
    co_await clock.Delay(kShowSeconds);
    // The flag outlives the object, the event does not; either way the caller gets its result.
    if (*alive) onRequestFinished_.Invoke();
    co_return Result::Success.With(AdRequestResult(id, AdsResult::Finished, AdsFailedReason::Internal));
}

platform::Task<AdRequestOutcome> DummyAdvertiseBehaviour::Cancel(const AdPlacement& placement) {
    return platform::Task<AdRequestOutcome>::FromResult(
        Result::Success.With(AdRequestResult(placement.Id(), AdsResult::Finished, AdsFailedReason::Internal)));
}

} // namespace services
