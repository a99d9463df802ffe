#pragma once
// Keeps the life of the ads of one ads behaviour: for every request key (one ad
// unit) at most one registered requester, and whether its ad is loaded, being
// shown or marked cancelled. Load, show-and-reward and cancel run through the
// requester; the controller knows nothing of any SDK.
//
// Per key, with a provider that can neither show again nor cancel after a show:
//   idle -> loading (Load) -> loaded (the requester loaded; OnLoadedChange true)
//   loading -> idle (the load failed, was cancelled or faulted; requester released)
//   loaded -> showing (Show passed its checks) -> rewarding (the show succeeded;
//   unloaded at once) -> idle (the reward arrived)
//   showing -> idle (the show failed or faulted; unloaded)
//   loaded -> idle (Cancel; unloaded)
// A Cancel while loading leaves a mark instead; the next Show that meets one
// refuses with "Was canceled" and uses it up, and a new load clears the marks
// of loads that have ended. Misuse ends the task with an
// AdsArgumentError: "Already loading", "Already loaded", "Not loading", "Not
// loaded", "Showing now", "Was canceled".
//
// Whatever a requester does, a key never ends stuck: a load that fails, faults,
// is cancelled or outlives its token gives its requester back; a show or reward
// that faults clears the showing mark and unloads. Main thread only.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Format.h"
#include "services/ads/controller/AdsRequester.h"
#include "services/ads/controller/AdsTaskUtilities.h"

namespace services {

template <class TRequest, class TResponse>
class AdsController {
public:
    using Provider = IAdsRequesterProvider<TRequest, TResponse>;
    using Requester = typename Provider::Requester;
    using LoadedChangeEvent = platform::Event<const TRequest&, bool>;

    // The provider must outlive the controller. With softException a Cancel of
    // a key that is not loading answers a failure instead of throwing.
    AdsController(Provider& provider, bool softException) : provider_(provider), softException_(softException) {}
    ~AdsController() { *alive_ = false; }
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    LoadedChangeEvent& OnLoadedChange() { return onLoadedChange_; }

    // A requester is registered: loading, loaded, or shown and not yet unloaded.
    bool IsLoading(const TRequest& request) const { return Find(request) != nullptr; }
    bool IsLoaded(const TRequest& request) const { return Contains(loaded_, request); }
    bool IsShowing(const TRequest& request) const { return Contains(showing_, request); }
    bool IsCanceled(const TRequest& request) const { return Contains(canceled_, request); }
    // Uses up one cancel mark of the key; false when it has none.
    bool RemoveCancelMark(const TRequest& request) { return RemoveOne(canceled_, request); }

    platform::Task<ValueResult<bool>> Load(TRequest request, platform::CancellationToken token) {
        if (IsLoading(request)) throw AdsArgumentError("Already loading", AdRequestText(request));
        if (IsLoaded(request)) throw AdsArgumentError("Already loaded", AdRequestText(request));
        const auto alive = alive_;
        // Marks left by cancels of an earlier load that has ended belong to it, not to this one.
        std::erase(canceled_, request);
        Requester requester = CreateRequester(request);
        ValueResult<bool> result;
        try {
            result = co_await detail::UntilCanceled(requester->Load(token), token);
        } catch (...) {
            // Cancelled or faulted: the key goes back to idle, the error on to the caller.
            if (*alive && Find(request) == requester) ReleaseRequester(request, true, std::nullopt);
            throw;
        }
        if (!*alive) co_return result;
        if (result.IsSuccess) {
            loaded_.push_back(request);
            onLoadedChange_.Invoke(request, true);
        } else {
            // Nothing was loaded, so there is nothing to share: the key goes back to
            // idle even with a provider that keeps requesters for showing again.
            ReleaseRequester(request, true, std::nullopt);
        }
        co_return result;
    }

    platform::Task<ValueResult<TResponse>> Show(TRequest request) {
        Requester requester = Find(request);
        if (!requester) throw AdsArgumentError("Not loading", AdRequestText(request));
        if (!IsLoaded(request)) throw AdsArgumentError("Not loaded", AdRequestText(request));
        if (IsShowing(request)) throw AdsArgumentError("Showing now", AdRequestText(request));
        if (RemoveOne(canceled_, request)) throw AdsArgumentError("Was canceled", AdRequestText(request));
        showing_.push_back(request);
        const auto alive = alive_;
        // On a fault of the show or the reward: no longer showing, and unloaded
        // unless a later load owns the key by now.
        auto endAfterFault = [this, &request, &requester] {
            RemoveOne(showing_, request);
            if (IsLoaded(request) && Find(request) == requester) Unload(request);
        };
        ValueResult<TResponse> shown;
        try {
            shown = co_await requester->Show();
        } catch (...) {
            if (*alive) endAfterFault();
            throw;
        }
        if (!*alive) co_return shown;
        if (shown.IsFailed()) {
            RemoveOne(showing_, request);
            Unload(request);
            co_return Result::Failed.With(shown.Error, shown.Data);
        }
        if (!provider_.CanShowMultiple()) Unload(request);
        ValueResult<TResponse> reward;
        try {
            reward = co_await requester->Reward();
        } catch (...) {
            if (*alive) endAfterFault();
            throw;
        }
        if (*alive) RemoveOne(showing_, request);
        co_return reward;
    }

    // Checks at once; a key without a requester is "Not loading" (thrown, or a
    // failure "[Cancel] {request} - Not loading" with softException). A loaded
    // key that is not showing is unloaded.
    platform::Task<ValueResult<TResponse>> Cancel(const TRequest& request) {
        if (Requester requester = Find(request)) {
            if (provider_.CanShowMultiple() || IsLoaded(request) || provider_.CanCancelAfterShow()) {
                auto cancelled = requester->Cancel();
                ReleaseRequester(request, false, true);
                // The registration is gone: the key may not stay loaded without it.
                if (!Find(request) && IsLoaded(request) && !IsShowing(request)) {
                    RemoveOne(loaded_, request);
                    onLoadedChange_.Invoke(request, false);
                }
                return cancelled;
            }
            canceled_.push_back(request);
            return platform::Task<ValueResult<TResponse>>::FromResult(Result::Success.With(TResponse{}));
        }
        return platform::Task<ValueResult<TResponse>>::FromResult(HandleError("Not loading", request, "Cancel"));
    }

    Requester CreateRequester(const TRequest& request) {
        if (provider_.CanShowMultiple())
            if (Requester registered = Find(request)) return registered;
        Requester requester = provider_.CreateRequester(request);
        if (Find(request)) throw platform::ArgumentError("An item with the same key has already been added. Key: " + AdRequestText(request));
        requesters_.emplace_back(request, requester);
        return requester;
    }

    void ReleaseRequester(const TRequest& request, bool forceRelease, std::optional<bool> forceRemove) {
        const bool remove = forceRemove.value_or(!provider_.CanCancelAfterShow());
        if (!forceRelease && provider_.CanShowMultiple()) return;
        if (Requester requester = Find(request)) provider_.ReleaseRequester(requester);
        if (remove)
            std::erase_if(requesters_, [&](const auto& entry) { return entry.first == request; });
    }

    ValueResult<TResponse> HandleError(const std::string& error, const TRequest& request, const std::string& methodName) {
        if (!softException_) throw AdsArgumentError(error, AdRequestText(request));
        return ValueResult<TResponse>(false, TResponse{},
                                      platform::Format("[{0}] {1} - {2}", methodName, AdRequestText(request), error));
    }

private:
    static bool Contains(const std::vector<TRequest>& list, const TRequest& request) {
        return std::find(list.begin(), list.end(), request) != list.end();
    }
    static bool RemoveOne(std::vector<TRequest>& list, const TRequest& request) {
        auto it = std::find(list.begin(), list.end(), request);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    Requester Find(const TRequest& request) const {
        for (const auto& [key, requester] : requesters_)
            if (key == request) return requester;
        return nullptr;
    }
    // Forced: a key that is no longer loaded keeps no requester, even with a
    // provider that keeps them for showing again (its show failed).
    void Unload(const TRequest& request) {
        RemoveOne(loaded_, request);
        onLoadedChange_.Invoke(request, false);
        ReleaseRequester(request, true, std::nullopt);
    }

    Provider& provider_;
    bool softException_;
    std::vector<std::pair<TRequest, Requester>> requesters_;
    LoadedChangeEvent onLoadedChange_{platform::EventErrorPolicy::LogAndContinue};
    std::vector<TRequest> loaded_;
    std::vector<TRequest> showing_;
    std::vector<TRequest> canceled_;  // a key may stand in it more than once
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
