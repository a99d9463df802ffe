/*
 * Runs one ad through load, show and reward as coroutines that log, await the loader wrapper or
 * show handler, pause briefly and pass the outcome on. Show stores the task for the ad's end, and
 * Reward later awaits that task, so Reward fails until Show has been called.
 */
#include "services/ads/mediation/MediationAdsOrdinaryRequester.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace services {

namespace {
template <class T>
std::string Describe(const ValueResult<T>& result) {
    return result.IsSuccess ? std::string(LogMarks::Success) : std::string(LogMarks::Failure) + " " + result.Error;
}
}  // namespace

platform::Task<ValueResult<bool>> MediationAdsOrdinaryRequester::Load(platform::CancellationToken token) {
    // The flag, id and clock are copied or bound in the coroutine frame because the requester or
    // its provider may be gone after an await; code past the first co_await must not touch
    // members.
    const auto alive = alive_;
    const std::string id(unit_.Id());
    AdsClock& clock = clock_;
    const bool loaded = loader_.IsLoaded(unit_);
    platform::Log::Info(platform::Format("{0} {1}", kTag, loaded ? "True" : "False"));
    // An ad that is already loaded answers at once, without the SDK call or the pause.
    if (loaded) co_return ValueResult<bool>::Succeed(true);
    platform::Log::Info(platform::Format("{0} Load > {1}", kTag, id));
    const ValueResult<platform::MediationAdInfo> result = co_await loader_.Load(unit_, token);
    platform::Log::Info(platform::Format("{0} Load < {1} {2}", kTag, id, Describe(result)));
    if (*alive) co_await clock.Delay(kPauseSeconds);
    // The value is true even in a failure; callers must look at IsSuccess.
    co_return ValueResult<bool>(result.IsSuccess, true, result.Error);
}

platform::Task<ValueResult<MediationShowResult>> MediationAdsOrdinaryRequester::Show() {
    const auto alive = alive_;
    const std::string id(unit_.Id());
    AdsClock& clock = clock_;
    platform::Log::Info(platform::Format("{0} Show > {1}", kTag, id));
    // Listening first means that an end reported during the show call itself is not missed.
    pendingReward_ = show_.Reward(unit_);
    const ValueResult<MediationShowResult> result = co_await show_.Show(unit_);
    platform::Log::Info(platform::Format("{0} Show < {1} {2}", kTag, id, Describe(result)));
    if (*alive) co_await clock.Delay(kPauseSeconds);
    co_return result;
}

platform::Task<ValueResult<MediationShowResult>> MediationAdsOrdinaryRequester::Reward() {
    const auto alive = alive_;
    const std::string id(unit_.Id());
    AdsClock& clock = clock_;
    platform::Log::Info(platform::Format("{0} Reward > {1}", kTag, id));
    if (!pendingReward_) co_return ValueResult<MediationShowResult>::Fail("Not shown");
    // The frame keeps its own copy of the task, as another Show would replace the member during
    // the wait.
    const auto pending = *pendingReward_;
    const ValueResult<MediationShowResult> result = co_await pending;
    platform::Log::Info(platform::Format("{0} Reward < {1} {2}", kTag, id, Describe(result)));
    if (*alive) co_await clock.Delay(kPauseSeconds);
    co_return result;
}

platform::Task<ValueResult<MediationShowResult>> MediationAdsOrdinaryRequester::Cancel() {
    return platform::Task<ValueResult<MediationShowResult>>::FromResult(
        ValueResult<MediationShowResult>(false, MediationShowResult{}, "Not supported"));
}

}  // namespace services
