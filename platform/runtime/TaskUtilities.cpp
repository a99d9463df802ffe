/*
 * Builds void tasks that end when a list of tasks or a timer does, and logs a fault under a tag.
 * The delays are not coroutines: they return the task of a completion source whose copies, held by
 * queued callbacks, share one state, so the first callback to complete it wins.
 */
#include "platform/runtime/TaskUtilities.h"

#include <stdexcept>

namespace platform {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        // Catching inside the loop keeps one fault from ending the wait for the tasks after it.
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<void> Delay(int milliseconds) {
    if (milliseconds <= 0) return CompletedTask();
    TaskCompletionSource<void> source;
    MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(milliseconds),
                                       [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

Task<void> Delay(int milliseconds, const CancellationToken& token) {
    TaskCompletionSource<void> source;
    // Tested before the duration, so a cancelled token gives a cancelled task even for zero
    // milliseconds.
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return source.GetTask();
    }
    if (milliseconds <= 0) return CompletedTask();
    auto registration = std::make_shared<CancellationRegistration>();
    *registration = token.Register([source]() mutable { source.TrySetCanceled(); });
    MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(milliseconds), [source, registration]() mutable {
        registration->Unregister();
        source.TrySetResult();
    });
    return source.GetTask();
}

namespace detail {

void LogTaggedFault(const std::exception_ptr& error, const std::string& tag) {
    std::string message;
    try {
        // The pointer gives no direct access to the exception, so it is rethrown to reach its
        // message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "non-standard exception";
    }
    Log::Write(LogLevel::Exception, "[" + tag + "] " + message);
}

}  // namespace detail
}  // namespace platform
