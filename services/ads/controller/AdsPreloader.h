#pragma once
// Loads ads ahead of their use: for each ordered ad unit, the controller's
// Load again and again, each attempt limited in time, with growing pauses in
// between, until the ad is loaded, the requester says a retry cannot help, or
// the next pause would end past the preload's deadline. The history of every
// attempt is logged when a preload fails.
//
// A preload of the sequence form is registered under its unit while it runs,
// so that requests for the unit wait for it; it leaves the table however it
// ends, a fault included. Times are the ads clock's real seconds. Main thread only.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/ads/AdsClock.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/controller/AdRetryDelay.h"
#include "services/ads/controller/AdsController.h"

namespace services {

template <class TRequest>
struct AdPreloadRequest {
    TRequest request{};
    float maxRequestTime = 0;  // seconds one attempt may take; 0 or less: no limit
    float maxTime = 0;         // seconds the whole preload may take; 0 or less: no deadline

    AdPreloadRequest() = default;
    AdPreloadRequest(TRequest preloadRequest, float maxRequestSeconds, float maxSeconds)
        : request(std::move(preloadRequest)), maxRequestTime(maxRequestSeconds), maxTime(maxSeconds) {}
};

template <class TRequest>
struct AdPreloadResult {
    // Every attempt's response, in attempt order; shared, so the result sees
    // responses added after it was made.
    std::shared_ptr<std::vector<ValueResult<bool>>> adLoadResponses = std::make_shared<std::vector<ValueResult<bool>>>();
    TRequest request{};

    AdPreloadResult() = default;
    AdPreloadResult(TRequest preloadRequest, std::shared_ptr<std::vector<ValueResult<bool>>> responses)
        : adLoadResponses(std::move(responses)), request(std::move(preloadRequest)) {}

    bool Succeeded() const { return !adLoadResponses->empty() && adLoadResponses->back().IsSuccess; }
};

template <class TRequest, class TResponse>
class AdsPreloader {
public:
    static constexpr std::string_view kTag = "Ads[Preloader]";
    using Controller = AdsController<TRequest, TResponse>;
    using PreloadTask = platform::Task<AdPreloadResult<TRequest>>;

    // The controller and the clock must outlive the preloader.
    explicit AdsPreloader(Controller& controller, AdsClock& clock = AdsClock::Engine())
        : controller_(controller), clock_(clock) {}
    ~AdsPreloader() { *alive_ = false; }
    AdsPreloader(const AdsPreloader&) = delete;
    AdsPreloader& operator=(const AdsPreloader&) = delete;

    bool IsPreloading(const TRequest& request) const { return FindEntry(request) != nullptr; }
    // The registered preload of the unit, if any.
    const PreloadTask* TryGetPreloadTask(const TRequest& request) const {
        const Entry* entry = FindEntry(request);
        return entry ? &entry->task : nullptr;
    }

    // Starts every order, registered under its unit, and completes when all have
    // ended and been handled. An order for a unit already registered ends the
    // task with the table's error; the orders after it are not started.
    platform::Task<void> Preload(std::vector<AdPreloadRequest<TRequest>> orders) {
        std::vector<platform::Task<void>> handled;
        for (const auto& order : orders) {
            const std::uint64_t id = nextId_++;
            PreloadTask task = LoadUntil(order.request, std::make_shared<AdRetryDelay>(1.0f, 1.5f), order.maxRequestTime,
                                         order.maxTime, id);
            if (IsPreloading(order.request)) {
                // Its own attempt still runs and ends on its own; its outcome is logged there.
                platform::FireAndForget(Handle(task), kTag);
                for (auto& started : handled) platform::FireAndForget(started, kTag);
                throw platform::ArgumentError("An item with the same key has already been added. Key: " +
                                              AdRequestText(order.request));
            }
            if (!task.IsCompleted()) registered_.push_back(Entry{order.request, task, id});
            handled.push_back(Handle(task));
        }
        co_await platform::WhenAll(std::move(handled));
    }

    // One order, not registered: requests for the unit meanwhile do not wait for it.
    platform::Task<void> Preload(AdPreloadRequest<TRequest> order) {
        co_await Handle(LoadUntil(order.request, std::make_shared<AdRetryDelay>(1.0f, 1.5f), order.maxRequestTime,
                                  order.maxTime, 0));
    }

    PreloadTask LoadUntil(TRequest request, std::shared_ptr<IAdRetryDelay> delay, float maxRequestTime, float maxTime,
                          std::uint64_t registration = 0) {
        const auto alive = alive_;
        const double deadline =
            maxTime > 0 ? clock_.RealtimeSinceStartup() + maxTime : std::numeric_limits<double>::max();
        AdPreloadResult<TRequest> result(request, std::make_shared<std::vector<ValueResult<bool>>>());
        // However the preload ends, its registration goes with it.
        struct Unregister {
            AdsPreloader* owner;
            std::shared_ptr<bool> alive;
            std::uint64_t id;
            ~Unregister() {
                if (id != 0 && *alive) std::erase_if(owner->registered_, [this](const Entry& e) { return e.id == id; });
            }
        } unregister{this, alive, registration};
        for (;;) {
            detail::ClockCancellation timeout(clock_, maxRequestTime > 0 ? std::trunc(maxRequestTime * 1000.0) / 1000.0 : 0);
            Log(platform::LogLevel::Info, platform::Format("Preload > {0}: try - {1}", AdRequestText(request),
                                                           static_cast<int>(result.adLoadResponses->size() + 1)));
            co_await platform::Yield();  // the caller registers the task before the first attempt
            if (!*alive) co_return result;
            ValueResult<bool> response;
            bool timedOut = false;
            try {
                response = co_await controller_.Load(request, timeout.Token());
            } catch (const platform::OperationCanceledError&) {
                timedOut = true;
            }
            if (!*alive) co_return result;
            if (timedOut) {
                Log(platform::LogLevel::Error,
                    platform::Format("Preload < {0} {1} (timeout)", LogMarks::Failure, AdRequestText(request)));
                response = ValueResult<bool>(false, true, "Timeout");
            }
            result.adLoadResponses->push_back(response);
            if (response.IsSuccess) {
                Log(platform::LogLevel::Info, platform::Format("Preload < {0} {1}", LogMarks::Success, AdRequestText(request)));
                break;
            }
            if (!response.Data) {
                Log(platform::LogLevel::Error,
                    platform::Format("Preload < {0} {1}: (can't retry)", LogMarks::Failure, AdRequestText(request)));
                break;
            }
            if (deadline < clock_.RealtimeSinceStartup() + delay->CurrentDelay()) {
                Log(platform::LogLevel::Error,
                    platform::Format("Preload < {0} {1}: (out of retry):", LogMarks::Failure, AdRequestText(request)));
                break;
            }
            co_await clock_.Delay(std::trunc(static_cast<double>(delay->CurrentDelay()) * 1000.0) / 1000.0);
            if (!*alive) co_return result;
            delay->Increase();
        }
        co_return result;
    }

    // Awaits the preload and logs its history when it failed.
    platform::Task<void> Handle(PreloadTask task) {
        AdPreloadResult<TRequest> result = co_await task;
        if (result.Succeeded()) co_return;
        std::string text = platform::Format("Failed {0}: {1}", "Preload", AdRequestText(result.request)) +
                           platform::Format(" try count: {0}\n", static_cast<int>(result.adLoadResponses->size()));
        for (std::size_t i = 0; i < result.adLoadResponses->size(); ++i) {
            if (i > 0) text += "\n";
            text += platform::Format("{0:00}: {1}", static_cast<int>(i + 1), (*result.adLoadResponses)[i].Error);
        }
        Log(platform::LogLevel::Error, text);
    }

    static void Log(platform::LogLevel level, const std::string& message) {
        platform::Log::Write(level, std::string(kTag) + " " + message);
    }

private:
    struct Entry {
        TRequest request;
        PreloadTask task;
        std::uint64_t id;
    };
    const Entry* FindEntry(const TRequest& request) const {
        for (const auto& entry : registered_)
            if (entry.request == request) return &entry;
        return nullptr;
    }

    Controller& controller_;
    AdsClock& clock_;
    std::vector<Entry> registered_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
