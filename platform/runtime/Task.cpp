/*
 * Holds the outcome queries and continuation handling shared by tasks, and logs errors that were
 * never observed. Continuations collect under mutex_ until done_ is set; a later one goes straight
 * to Dispatch, which runs it on the main thread or queues it there. Dispatch and the clearing in
 * Abandon happen outside the lock, so a callback may use the same task again.
 */
#include "platform/runtime/Task.h"

#include <stdexcept>
#include <string>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"

namespace platform::detail {

TaskStateBase::~TaskStateBase() {
    // A canceled task stays silent here even when it holds an exception.
    if (error_ && !canceled_ && !observed_.load(std::memory_order_relaxed))
        Log::Write(LogLevel::Exception, "[Task] unobserved: " + DescribeException(error_));
}

bool TaskStateBase::IsFaulted() const {
    if (!IsCompleted()) return false;
    std::lock_guard lock(mutex_);
    return error_ != nullptr;
}

bool TaskStateBase::IsCanceled() const {
    if (!IsCompleted()) return false;
    std::lock_guard lock(mutex_);
    return canceled_;
}

bool TaskStateBase::IsCancellation(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored type is examined, so error must not be null. Types derived
        // from OperationCanceledError count as cancellation too.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::exception_ptr TaskStateBase::Exception() {
    if (!IsCompleted()) return nullptr;
    std::lock_guard lock(mutex_);
    if (error_) MarkObserved();
    return error_;
}

bool TaskStateBase::AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(mutex_);
    // Tested under the same lock as the push. False means the continuation was not stored and the
    // caller has to run it.
    if (done_.load(std::memory_order_relaxed)) return false;
    continuations_.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> continuation) {
    // Passed as a copy, because the original is still needed below when the task is already done.
    if (AddContinuation(continuation)) return;
    std::vector<std::function<void()>> now{std::move(continuation)};
    Dispatch(now);
}

void TaskStateBase::Abandon() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        if (done_.load(std::memory_order_relaxed)) return;
        dropped.swap(continuations_);
    }
    // Destroyed outside the lock: each may destroy a frame that abandons in turn.
    dropped.clear();
}

void TaskStateBase::ThrowIfNotSucceeded() {
    if (!IsCompleted()) throw InvalidOperationError("The task has not completed yet.");
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and rethrown after its release, so the caller's handlers never run
        // with mutex_ held.
        error = error_;
    }
    if (error) {
        MarkObserved();
        std::rethrow_exception(error);
    }
}

void TaskStateBase::Dispatch(std::vector<std::function<void()>>& continuations) {
    if (continuations.empty()) return;
    if (!MainThreadDispatcher::IsMainThread()) {
        // Off the main thread nothing runs here; the callbacks are moved into the dispatcher's
        // queue in their original order.
        for (auto& continuation : continuations) MainThreadDispatcher::Enqueue(std::move(continuation));
        return;
    }
    for (auto& continuation : continuations) {
        // Each call has its own try block, so one that throws is logged and the rest still run.
        try {
            continuation();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception(std::runtime_error("[Task] continuation threw a non-standard exception"));
        }
    }
}

}  // namespace platform::detail
