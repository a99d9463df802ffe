#pragma once
// Small task helpers of the ad controllers.

#include <memory>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Task.h"
#include "services/ads/AdsClock.h"

namespace services::detail {

// The task's own outcome, or a cancellation as soon as the token asks (on the
// main thread), whichever comes first: work that ignores its token cannot hold
// the caller past it. A task abandoned unfinished (its frame freed at shutdown)
// abandons the returned one too, so its awaiting frames are freed as well.
template <class T>
platform::Task<T> UntilCanceled(platform::Task<T> task, const platform::CancellationToken& token) {
    if (!token.CanBeCanceled()) return task;
    struct Race {
        platform::TaskCompletionSource<T> source;
        platform::CancellationRegistration registration;
    };
    // Dropped without having run: the task can no longer complete.
    struct Outcome {
        std::shared_ptr<Race> race;
        bool ran = false;
        ~Outcome() {
            if (ran || !race) return;
            race->registration.Unregister();
            race->source.GetTask().SharedState()->Abandon();
        }
    };
    auto race = std::make_shared<Race>();
    std::weak_ptr<Race> weak = race;
    race->registration = token.Register([weak] {
        platform::MainThreadDispatcher::Enqueue([weak] {
            if (auto held = weak.lock()) held->source.TrySetCanceled();
        });
    });
    // Weakly: the task's own continuation must not keep the task alive.
    std::weak_ptr<platform::detail::TaskState<T>> weakState = task.SharedState();
    auto outcome = std::make_shared<Outcome>();
    outcome->race = race;
    task.SharedState()->OnCompleted([outcome, weakState] {
        outcome->ran = true;
        auto state = weakState.lock();
        if (!state) return;
        Race& held = *outcome->race;
        held.registration.Unregister();
        if (auto error = state->Exception())
            held.source.TrySetException(error);
        else if constexpr (std::is_void_v<T>)
            held.source.TrySetResult();
        else
            held.source.TrySetResult(state->Get());
    });
    return race->source.GetTask();
}

// A source that cancels itself after `seconds` of the ads clock (never for 0
// or less); destroying the holder stops the timer.
class ClockCancellation {
public:
    ClockCancellation(AdsClock& clock, double seconds) {
        if (!(seconds > 0)) return;
        auto source = source_;
        auto timer = clock.Delay(seconds, stop_.Token());
        std::weak_ptr<platform::detail::TaskState<void>> weakState = timer.SharedState();
        timer.SharedState()->OnCompleted([source, weakState] {
            auto state = weakState.lock();
            if (!state) return;
            if (!state->IsCanceled() && !state->IsFaulted()) source->Cancel();
            state->MarkObserved();
        });
        active_ = true;
    }
    ~ClockCancellation() { stop_.Cancel(); }
    ClockCancellation(const ClockCancellation&) = delete;
    ClockCancellation& operator=(const ClockCancellation&) = delete;

    // No token (never cancelled) when no time was given.
    platform::CancellationToken Token() const { return active_ ? source_->Token() : platform::CancellationToken::None(); }

private:
    std::shared_ptr<platform::CancellationTokenSource> source_ = std::make_shared<platform::CancellationTokenSource>();
    platform::CancellationTokenSource stop_;
    bool active_ = false;
};

} // namespace services::detail
