/*
 * Fans each analytics call out to the back ends it owns. The event methods only name the call and
 * pass a lambda to ForEach, which does the looping, catching and logging. Initialize has its own
 * loop because it must await each back end, and it marks the ones that fail; ForEach and
 * Behaviours then skip them. Marked back ends stay in the list, so indexes and references hold
 * across awaits. Calls are not held back until Initialize has run.
 */
#include "services/analytics/CompositeAnalyticsBehaviour.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace services {

namespace {

// Takes an exception_ptr because Initialize logs after its catch block has ended, when the
// exception is no longer the current one.
void LogFailure(std::string_view behaviour, std::string_view call, const std::exception_ptr& error) {
    platform::Log::Error(std::string(CompositeAnalyticsBehaviour::kTag) + " " + std::string(behaviour) + "." +
                         std::string(call) + " failed: " + platform::DescribeException(error));
}

}  // namespace

// Null entries are dropped here, which lets the loops below dereference each member without a
// test.
CompositeAnalyticsBehaviour::CompositeAnalyticsBehaviour(std::vector<std::unique_ptr<AnalyticsBehaviourBase>> behaviours) {
    for (auto& behaviour : behaviours)
        if (behaviour) behaviours_.push_back(Member{std::move(behaviour), false});
}

// The pointers stay owned by the composite and are valid only while it lives. The list is a
// snapshot: a back end left out later is still in a copy taken earlier.
std::vector<AnalyticsBehaviourBase*> CompositeAnalyticsBehaviour::Behaviours() const {
    std::vector<AnalyticsBehaviourBase*> active;
    for (const Member& member : behaviours_)
        if (!member.leftOut) active.push_back(member.behaviour.get());
    return active;
}

// The call text serves only as the label in the log. callEach runs once per back end, so it is
// called as an lvalue and never forwarded; a callable that gave up its state on the first call
// could not serve the next.
template <class F>
void CompositeAnalyticsBehaviour::ForEach(std::string_view call, F&& callEach) {
    // By index: a back end's call may not change the list, but it may log, and
    // a listener of the log may call analytics again.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].leftOut) continue;
        AnalyticsBehaviourBase& behaviour = *behaviours_[i].behaviour;
        // The try block sits inside the loop, so a failure ends one back end's call and not the
        // round. A failure here does not set leftOut, and the same back end gets the next call.
        try {
            callEach(behaviour);
        } catch (...) {
            LogFailure(behaviour.BehaviourName(), call, std::current_exception());
        }
    }
}

platform::Task<void> CompositeAnalyticsBehaviour::Initialize(ServicesManager* servicesManager) {
    const std::shared_ptr<bool> alive = alive_;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].leftOut) continue;
        AnalyticsBehaviourBase& behaviour = *behaviours_[i].behaviour;
        std::exception_ptr error;
        try {
            // Back ends start one at a time, so a slow one delays the start of those after it.
            co_await behaviour.Initialize(servicesManager);
        } catch (...) {
            error = std::current_exception();
        }
        // Must come before the error is handled: if the composite was destroyed during the await,
        // the back end and the list are gone, and even logging the name would read freed memory.
        if (!*alive) co_return;
        if (error) {
            LogFailure(behaviour.BehaviourName(), "Initialize", error);
            platform::Log::Warning(std::string(kTag) + " " + std::string(behaviour.BehaviourName()) +
                                   " is left out for this run.");
            behaviours_[i].leftOut = true;
        }
    }
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name) {
    ForEach("PushEvent", [&](AnalyticsBehaviourBase& b) { b.PushEvent(name); });
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                            const std::string& paramValue) {
    ForEach("PushEvent", [&](AnalyticsBehaviourBase& b) { b.PushEvent(name, paramName, paramValue); });
}

void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) {
    ForEach("PushEvent", [&](AnalyticsBehaviourBase& b) { b.PushEvent(name, parameters); });
}

// Handed on as a vector and not turned into a span here, so each back end's own handling of this
// overload applies.
void CompositeAnalyticsBehaviour::PushEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams) {
    ForEach("PushEvent", [&](AnalyticsBehaviourBase& b) { b.PushEvent(name, analyticsParams); });
}

void CompositeAnalyticsBehaviour::LevelUp(std::int32_t level, const CurrencyBalances& currencies) {
    ForEach("LevelUp", [&](AnalyticsBehaviourBase& b) { b.LevelUp(level, currencies); });
}

// Kept apart from LevelUp because back ends differ: AttributionAnalyticsBehaviour sends it as a
// level event, while AppPlatformAnalyticsBehaviour ignores it.
void CompositeAnalyticsBehaviour::CurrentLevel(std::int32_t level) {
    ForEach("CurrentLevel", [&](AnalyticsBehaviourBase& b) { b.CurrentLevel(level); });
}

void CompositeAnalyticsBehaviour::VirtualPurchase(const std::string& productId, const std::string& purchaseType,
                                                  std::int32_t purchaseAmount, std::int32_t purchasePrice,
                                                  const std::string& purchaseCurrency) {
    ForEach("VirtualPurchase", [&](AnalyticsBehaviourBase& b) {
        b.VirtualPurchase(productId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
    });
}

// Shares its log label with the single-price overload, so a logged failure does not tell which of
// the two was called.
void CompositeAnalyticsBehaviour::VirtualPurchase(const std::string& productId, const std::string& purchaseType,
                                                  std::int32_t purchaseAmount, const CurrencyPrices& resources) {
    ForEach("VirtualPurchase",
            [&](AnalyticsBehaviourBase& b) { b.VirtualPurchase(productId, purchaseType, purchaseAmount, resources); });
}

void CompositeAnalyticsBehaviour::RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                                              const std::string& inAppCurrencyISOCode) {
    ForEach("RealPayment",
            [&](AnalyticsBehaviourBase& b) { b.RealPayment(paymentId, inAppPrice, inAppName, inAppCurrencyISOCode); });
}

void CompositeAnalyticsBehaviour::TutorialStep(std::int32_t step) {
    ForEach("TutorialStep", [&](AnalyticsBehaviourBase& b) { b.TutorialStep(step); });
}

void CompositeAnalyticsBehaviour::CurrencyAccrual(std::int32_t amount, const std::string& name,
                                                  CurrencyChangeType changeType, const std::string& source) {
    ForEach("CurrencyAccrual", [&](AnalyticsBehaviourBase& b) { b.CurrencyAccrual(amount, name, changeType, source); });
}

void CompositeAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    ForEach("SetUserProperty", [&](AnalyticsBehaviourBase& b) { b.SetUserProperty(key, value); });
}

// Passed on as a bool, leaving the text to each back end; the attribution one writes "true" or
// "false".
void CompositeAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    ForEach("SetUserProperty", [&](AnalyticsBehaviourBase& b) { b.SetUserProperty(key, value); });
}

// Both callbacks go to each back end, so they may run several times for one call. The attribution
// back end checks against its own stored value and passes itself to onSetAction, so back ends can
// end up keeping different values. An exception from a callback is logged as that back end's
// failure, and the next one still gets the call.
void CompositeAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value,
                                                  const PropertyUpdateCheck<bool>& checkUpdateMethodFunc,
                                                  const SetAction& onSetAction) {
    ForEach("SetUserProperty",
            [&](AnalyticsBehaviourBase& b) { b.SetUserProperty(key, value, checkUpdateMethodFunc, onSetAction); });
}

}  // namespace services
