/*
 * Turns the loader's loaded and failed events into one task per load. The coroutine owns the state
 * of its load, while the event handlers, the cancellation callback and the pending list hold it
 * weakly, so a late event finds nothing to complete.
 */
#include "services/ads/mediation/MediationAdsLoaderWrapper.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TaskUtilities.h"

namespace services {

using LoadOutcome = ValueResult<platform::MediationAdInfo>;

MediationAdsLoaderWrapper::~MediationAdsLoaderWrapper() {
    // Nothing will answer these loads any more; left waiting, each frame would
    // keep itself and its callers alive for good.
    const auto waiting = std::move(pending_);
    for (const auto& weak : waiting) {
        // The lock keeps this state alive through Abandon, even if the frame that owns it goes.
        if (auto held = weak.lock()) {
            held->Stop();
            held->source.GetTask().SharedState()->Abandon();
        }
    }
}

platform::Task<LoadOutcome> MediationAdsLoaderWrapper::Load(const MediationUnitSettings& adUnit,
                                                            platform::CancellationToken token) {
    const auto pending = std::make_shared<Pending>();
    const std::weak_ptr<Pending> weak = pending;
    std::erase_if(pending_, [](const std::weak_ptr<Pending>& entry) { return entry.expired(); });
    pending_.push_back(weak);
    // Copied because the handlers need the id after the call has suspended; adUnit itself is not
    // read past the first co_await.
    const std::string id(adUnit.Id());

    platform::CancellationRegistration registration = token.Register([weak] {
        // Cancellation is queued to the main thread, so the source is not completed on whichever
        // thread cancelled the token.
        platform::MainThreadDispatcher::Enqueue([weak] {
            if (auto held = weak.lock()) {
                held->Stop();
                held->source.TrySetCanceled();
            }
        });
    });
    struct EndRegistration {
        platform::CancellationRegistration& registration;
        ~EndRegistration() { registration.Unregister(); }
    } end{registration};

    const auto complete = [weak, token](LoadOutcome outcome) {
        auto held = weak.lock();
        if (!held) return;
        held->Stop();
        // Cancellation wins over an answer that arrives before the queued callback has run, even
        // if the ad did load.
        if (token.IsCancellationRequested())
            held->source.TrySetCanceled();
        else
            held->source.TrySetResult(std::move(outcome));
    };
    pending->loaded = loader_.OnLoaded().Connect([id, complete](const std::string& adUnitId, const platform::MediationAdInfo& info) {
        if (adUnitId == id) complete(LoadOutcome::Succeed(info));
    });
    pending->failed = loader_.OnLoadFailed().Connect(
        [id, complete](const std::string& adUnitId, const platform::MediationErrorInfo& error) {
            if (adUnitId == id) complete(LoadOutcome::Fail(error.Message));
        });

    // Both handlers are connected by now, so an answer raised inside either call is kept in the
    // source until it is awaited below. A unit without a format takes the Load branch.
    if (adUnit.Format() == MediationAdFormat::Banner)
        loader_.CreateBanner(id, adUnit.BannerSettings.Position, kBannerWidth);
    else
        loader_.Load(id);

    co_await platform::Yield();
    co_return co_await pending->source.GetTask();
}

}  // namespace services
