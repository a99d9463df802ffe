/*
 * Drives an ad request as a chain of coroutine steps. Request reads the controller's state, has
 * TimedLoad run and measure a load when one is needed, takes the measured seconds off the wait and
 * then shows. Failures the steps foresee come back as results, while other exceptions pass on to
 * the caller. afterShow_ links a finished show to the load it started, and TimedLoad clears the
 * entry when that load ends. A coroutine that needs members after a suspension first tests its own
 * copy of the alive flag, because the object may have been destroyed meanwhile.
 */
#pragma once
// What an ads behaviour calls to show the ad of one unit: a request loads the
// ad when it is not loaded yet (joining a registered preload instead of
// starting a second load), waits until the requested moment, shows it through
// the ad unit controller and may start the next load at once. It also cancels
// requests and passes preload orders on.
//
// Results carry a refused flag: true when this controller turned the request
// away by its own state checks ("Already loaded", "Was canceled", "Not
// loading"). A "Was canceled" refusal uses up the cancel mark it met, so one
// cancel refuses one request. Owns the controller and the preloader. Main
// thread only.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/ads/AdsClock.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/ads/controller/AdsController.h"
#include "services/ads/controller/AdsPreloader.h"
#include "services/core/ResultTasks.h"

namespace services {

// TRequest is the key of all state here: it is compared with == and copied into tables and
// coroutine frames. TResponse must be default-constructible, since refusals and failed loads carry
// an empty one.
template <class TRequest, class TResponse>
class AdsPreloadedController {
public:
    static constexpr std::string_view kTag = "Ads[PreloadedController]";
    using Controller = AdsController<TRequest, TResponse>;
    using Preloader = AdsPreloader<TRequest, TResponse>;
    // (success, error, load's data, seconds the load took)
    using LoadResult = PairResult<bool, float>;
    // (success, error, response, refused)
    using RequestResult = PairResult<TResponse, bool>;
    using LoadFunction = platform::Task<ValueResult<bool>> (AdsPreloadedController::*)(TRequest, platform::CancellationToken);

    // The preloader works over the same controller; the clock must outlive this.
    AdsPreloadedController(std::unique_ptr<Controller> controller, std::unique_ptr<Preloader> preloader,
                           AdsClock& clock = AdsClock::Engine())
        : controller_(std::move(controller)), preloader_(std::move(preloader)), clock_(clock) {}
    // Tells requests that are still suspended that the members are gone; they read the flag
    // through their own shared pointer.
    ~AdsPreloadedController() { *alive_ = false; }
    AdsPreloadedController(const AdsPreloadedController&) = delete;
    AdsPreloadedController& operator=(const AdsPreloadedController&) = delete;

    AdRequestEvent& OnRequest() { return onRequest_; }
    typename Controller::LoadedChangeEvent& OnLoadedChange() { return controller_->OnLoadedChange(); }
    Controller& GetController() { return *controller_; }
    Preloader& GetPreloader() { return *preloader_; }
    bool IsLoaded(const TRequest& request) const { return controller_->IsLoaded(request); }
    // Loads still running that a show started, by unit.
    std::size_t AfterShowLoads() const { return afterShow_.size(); }

    platform::Task<void> Preload(std::vector<AdPreloadRequest<TRequest>> orders) { return preloader_->Preload(std::move(orders)); }
    platform::Task<void> Preload(AdPreloadRequest<TRequest> order) { return preloader_->Preload(std::move(order)); }

    // The delay counts from the call, not from the end of the load. With a delay of 3 s and a load
    // of 1.2 s, 1.8 s remain; with a load of 4 s, the event receives -1 and the show follows
    // without a wait.
    platform::Task<RequestResult> Request(TRequest request, float delay, bool loadAfterShow, platform::CancellationToken token) {
        const auto alive = alive_;
        const bool loading = controller_->IsLoading(request);
        const bool preloading = preloader_->IsPreloading(request);
        const bool loaded = controller_->IsLoaded(request);
        // IsLoading means that a requester is registered, which also holds for a loaded ad, so all
        // three flags are needed. Loading and loaded goes on to the show, loading and preloading
        // waits for the preload, and loading alone is refused.
        if (loading && !preloading && !loaded) co_return Refused("Already loaded");
        if (!loaded) {
            LoadResult load = co_await Load(request, token);
            if (!*alive) co_return RequestResult(false, TResponse{}, false, load.Error);
            if (load.IsFailed()) {
                platform::Log::Error(platform::Format("{0} Load < {1} {2}: {3}", kTag, LogMarks::Failure,
                                                      AdRequestText(request), load.ToString()));
                co_return RequestResult(false, TResponse{}, false, load.Error);
            }
            platform::Log::Info(platform::Format("{0} Load < {1}: {2} - {3}", kTag, LogMarks::Success, AdRequestText(request),
                                                 load.ToString()));
            delay -= load.Data1;
        }
        // Asked only now because the state may have changed during the load, and before OnRequest
        // so that a request stopped here raises no event. Its refused flag stays false.
        if (controller_->IsShowing(request)) co_return RequestResult(false, TResponse{}, false, "Can't show multiple");
        if (onRequest_.Count() > 0) onRequest_.Invoke(AdShowTiming(delay));
        if (delay > 0) {
            // Cuts the wait to whole milliseconds without rounding up: 1.2345 s becomes 1.234 s.
            co_await clock_.Delay(std::trunc(static_cast<double>(delay) * 1000.0) / 1000.0);
            if (!*alive) co_return RequestResult(false, TResponse{}, false, "Was canceled");
        }
        // A cancel during the load leaves a mark and lets the load finish, so it is met here.
        // Controller::Show would throw on the mark; testing it first turns that into a refused
        // result. The ad stays loaded for a later request.
        if (controller_->IsCanceled(request)) {
            controller_->RemoveCancelMark(request);
            co_return Refused("Was canceled");
        }
        platform::Log::Info(platform::Format("{0} Show > {1}", kTag, AdRequestText(request)));
        ValueResult<TResponse> shown = co_await controller_->Show(request);
        // With the object gone, the outcome of the show is still handed over, but no further load
        // is started.
        if (!*alive) co_return ResultTasks::WithData(shown, false);
        if (shown.IsSuccess) {
            platform::Log::Info(platform::Format("{0} Show < {1} {2}", kTag, LogMarks::Success, AdRequestText(request)));
            if (loadAfterShow) {
                platform::Log::Info(platform::Format("{0} LoadAfterShow > {1}", kTag, AdRequestText(request)));
                auto afterShow = TimedLoad(request, &AdsPreloadedController::LoadFormController, token);
                // A load that has already completed has also run its EraseAfterShow, so adding it
                // now would leave an entry that nothing removes and that later loads would join.
                if (!afterShow.IsCompleted()) afterShow_.emplace_back(request, afterShow);
                platform::FireAndForget(afterShow, kTag);
            }
        } else {
            platform::Log::Error(platform::Format("{0} Show < {1} {2}: {3}", kTag, LogMarks::Failure, AdRequestText(request),
                                                  shown.ToString()));
        }
        co_return ResultTasks::WithData(shown, false);
    }

    platform::Task<RequestResult> Cancel(TRequest request) {
        // Answers here for a unit without a requester, so the result does not depend on the
        // controller's softException setting, which decides between throwing and failing.
        if (!controller_->IsLoading(request)) co_return Refused("Not loading");
        const auto alive = alive_;
        platform::Log::Info(platform::Format("{0} Cancel > {1}", kTag, AdRequestText(request)));
        ValueResult<TResponse> cancelled = co_await controller_->Cancel(request);
        if (*alive) platform::Log::Info(platform::Format("{0} Cancel < {1}", kTag, AdRequestText(request)));
        co_return RequestResult(cancelled.IsSuccess, cancelled.Data, false, std::string());
    }

    // Joins a load a show started for the unit, else loads through the preloader.
    platform::Task<LoadResult> Load(TRequest request, platform::CancellationToken token) {
        for (const auto& [key, task] : afterShow_)
            if (key == request) return task;
        return TimedLoad(request, &AdsPreloadedController::LoadWithPreloader, token);
    }

    // Wraps either loading path, passed as a member pointer, and adds the seconds it took. A
    // failed load reports its time too.
    platform::Task<LoadResult> TimedLoad(TRequest request, LoadFunction load, platform::CancellationToken token) {
        const auto alive = alive_;
        const double start = clock_.RealtimeSinceStartup();
        ValueResult<bool> loaded;
        try {
            loaded = co_await (this->*load)(request, token);
        } catch (...) {
            // A faulted load must leave the table as well, or the next Load for the unit would
            // join it and receive the old error.
            if (*alive) EraseAfterShow(request);
            throw;
        }
        // The clock is reached through a member, so without the object the time is given as zero.
        if (!*alive) co_return LoadResult(loaded.IsSuccess, loaded.Data, 0.0f, loaded.Error);
        EraseAfterShow(request);
        const auto seconds = static_cast<float>(clock_.RealtimeSinceStartup() - start);
        co_return loaded.IsSuccess ? Result::Success.With(loaded.Data, seconds)
                                   : Result::Failed.With(loaded.Error, loaded.Data, seconds);
    }

    platform::Task<ValueResult<bool>> LoadWithPreloader(TRequest request, platform::CancellationToken token) {
        if (const auto* preload = preloader_->TryGetPreloadTask(request)) {
            platform::Log::Info(platform::Format("{0} Wait > {1}", kTag, AdRequestText(request)));
            // The copy keeps the task usable across the suspension without relying on the pointer
            // into the preloader.
            auto task = *preload;
            AdPreloadResult<TRequest> result = co_await task;
            // A preload may end without any response; back() needs at least one. Otherwise the
            // last response decides: failed, failed, loaded counts as loaded.
            if (result.adLoadResponses->empty()) co_return ValueResult<bool>(false, false, "");
            co_return result.adLoadResponses->back();
        }
        platform::Log::Info(platform::Format("{0} Load > {1}", kTag, AdRequestText(request)));
        co_return co_await LoadFormController(request, token);
    }

    // Turns a cancelled token into an ordinary "Timeout" failure, so Request can report it like
    // any failed load. Other exceptions are not caught.
    platform::Task<ValueResult<bool>> LoadFormController(TRequest request, platform::CancellationToken token) {
        try {
            co_return co_await controller_->Load(request, token);
        } catch (const platform::OperationCanceledError&) {
        }
        co_return ValueResult<bool>(false, false, "Timeout");
    }

private:
    static RequestResult Refused(const char* error) { return RequestResult(false, TResponse{}, true, error); }
    // Does nothing when the unit has no entry, so TimedLoad can call it for loads that no show
    // started.
    void EraseAfterShow(const TRequest& request) {
        std::erase_if(afterShow_, [&](const auto& entry) { return entry.first == request; });
    }

    AdRequestEvent onRequest_{platform::EventErrorPolicy::LogAndContinue};
    std::unique_ptr<Controller> controller_;
    // Declared after controller_ and therefore destroyed before it, as the preloader works over
    // that controller.
    std::unique_ptr<Preloader> preloader_;
    AdsClock& clock_;
    // Holds unfinished loads only, searched in order by unit.
    std::vector<std::pair<TRequest, platform::Task<LoadResult>>> afterShow_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
