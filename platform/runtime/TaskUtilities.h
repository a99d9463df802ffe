#pragma once
// Combinators over Task: waiting for several, timed completion, and starting
// work whose result nobody awaits.

#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Task.h"

namespace platform {

// Completes when every task has completed, with the results in the order given.
// When some fault, the first fault in that order rethrows once all are done;
// every fault counts as observed.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

// Completes with the first of the tasks to complete (successfully or not); it
// does not observe that task's fault, nor stop the others. Throws ArgumentError
// for an empty list.
template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentError("The tasks argument contains no tasks.");
    TaskCompletionSource<Task<T>> first;
    for (const auto& task : tasks) {
        task.SharedState()->OnCompleted([first, task]() mutable { first.TrySetResult(task); });
    }
    return first.GetTask();
}

// Completes after `milliseconds` of real time, in the first dispatcher pump at
// or after the deadline; zero or less completes at once.
Task<void> Delay(int milliseconds);
// As above; cancelling the token first cancels the task (OperationCanceledError
// at the await). An already-cancelled token gives a cancelled task.
Task<void> Delay(int milliseconds, const CancellationToken& token);

// Runs `work` on a new thread; the task completes with its result or its
// exception, and awaiting code resumes on the main thread. The work must not
// touch main-thread state, and should be finished before the process exits.
template <class F>
Task<std::invoke_result_t<F&>> RunInBackground(F work) {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    std::thread([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    }).detach();
    return source.GetTask();
}

namespace detail {
void LogTaggedFault(const std::exception_ptr& error, const std::string& tag);
}  // namespace detail

// Lets a task run on unobserved: a fault is logged as "[tag] message" at
// exception level instead of as an unobserved task.
template <class T>
void FireAndForget(const Task<T>& task, std::string_view tag) {
    auto state = task.SharedState();
    state->OnCompleted([state, tag = std::string(tag)] {
        if (auto error = state->Exception()) detail::LogTaggedFault(error, tag);
    });
}

// Awaiting it gives the main thread back: the rest runs in the next pump.
struct YieldAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        MainThreadDispatcher::Enqueue(detail::ResumeOnce::Action(h));
    }
    void await_resume() const noexcept {}
};
inline YieldAwaitable Yield() {
    return {};
}

}  // namespace platform
