#pragma once
// The answer of a store operation, or `onTimeout` once `milliseconds` have
// passed first (zero or less: wait as long as it takes). The operation is not
// cancelled: a late answer still lands where the operation puts it.

#include <memory>

#include "platform/runtime/Task.h"
#include "platform/runtime/TaskUtilities.h"

namespace services::detail {

template <class R>
platform::Task<R> Within(platform::Task<R> operation, int milliseconds, R onTimeout) {
    if (milliseconds <= 0 || operation.IsCompleted()) co_return co_await operation;
    platform::TaskCompletionSource<R> first;
    // Weak, so that an operation that never ends does not keep itself alive.
    std::weak_ptr<platform::detail::TaskState<R>> state = operation.SharedState();
    operation.SharedState()->OnCompleted([first, state]() mutable {
        auto done = state.lock();
        if (!done) return;
        try {
            first.TrySetResult(platform::Task<R>(done).Result());
        } catch (...) {
            first.TrySetException(std::current_exception());
        }
    });
    platform::CancellationTokenSource stopTimer;
    platform::Task<void> timer = platform::Delay(milliseconds, stopTimer.Token());
    timer.SharedState()->OnCompleted([first, timerState = std::weak_ptr(timer.SharedState()), onTimeout]() mutable {
        auto done = timerState.lock();
        if (!done || done->IsCanceled()) return;
        first.TrySetResult(onTimeout);
    });
    operation = {};
    R result = co_await first.GetTask();
    stopTimer.Cancel();
    co_return result;
}

} // namespace services::detail
