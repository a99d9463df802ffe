#pragma once
// Asynchronous work as coroutines.
//
//   Task<int> LoadCount() {
//       std::string text = co_await ReadAsync("count.txt");  // may suspend
//       co_return std::stoi(text);
//   }
//
// A Task coroutine starts at once and runs synchronously up to its first await
// of something not yet complete; awaiting a completed task never suspends. When
// the awaited work completes, the continuation runs on the main thread: inline
// when it completes there, otherwise through MainThreadDispatcher (next Pump).
// A fault rethrows at the await (and from Result()). A faulted task whose
// exception nobody observed (await, Result, Exception, FireAndForget, WhenAll)
// logs "[Task] unobserved: {0}" when its last reference goes.
//
// Parameters are copied into the frame, but a lambda's captures stay in the
// lambda object: a capturing lambda coroutine must outlive what it starts.
//
// Task values are shared references to one result; copies await the same work.
// The coroutine frame frees itself when the body ends. A suspended frame
// whose wake-up is dropped unrun (a dispatcher cleared, a waiting frame
// destroyed) is destroyed without resuming, and so are the frames awaiting
// it; a task whose producer just keeps it pending keeps its callers waiting.

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/Errors.h"

namespace platform {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

// The wake-up of one suspended coroutine: resumed at most once; destroyed
// unresumed, it destroys the frame, which can then never run again.
class ResumeOnce {
public:
    explicit ResumeOnce(std::coroutine_handle<> frame) : frame_(frame) {}
    ResumeOnce(const ResumeOnce&) = delete;
    ResumeOnce& operator=(const ResumeOnce&) = delete;
    ~ResumeOnce() {
        if (auto frame = std::exchange(frame_, {})) frame.destroy();
    }
    void Resume() {
        if (auto frame = std::exchange(frame_, {})) frame.resume();
    }
    // The frame goes on by itself (the wait it was made for did not suspend).
    void Release() { frame_ = {}; }

    // A copyable action for queues that resumes the frame, or destroys it when
    // the queue drops the action unrun.
    static std::function<void()> Action(std::coroutine_handle<> frame) {
        return [once = std::make_shared<ResumeOnce>(frame)] { once->Resume(); };
    }

private:
    std::coroutine_handle<> frame_;
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsCompleted() const { return done_.load(std::memory_order_acquire); }
    bool IsFaulted() const;
    // Faulted with OperationCanceledError; never reported as unobserved.
    bool IsCanceled() const;
    // Marks the fault observed.
    std::exception_ptr Exception();
    void MarkObserved() { observed_.store(true, std::memory_order_relaxed); }

    // Registers work to run on completion; false (and nothing registered) when
    // the state has completed already.
    bool AddContinuation(std::function<void()> continuation);
    // Runs `continuation` now when complete, else on completion.
    void OnCompleted(std::function<void()> continuation);

    // Throws the fault (observing it) or InvalidOperationError when not done.
    void ThrowIfNotSucceeded();

    // The work behind a pending state can no longer finish (its frame was
    // destroyed): the registered continuations are dropped unrun, which
    // destroys the frames awaiting it.
    void Abandon();

protected:
    // Under the lock: `store` writes the value. False when already complete.
    template <class F>
    bool TryComplete(F&& store, std::exception_ptr error);

private:
    static void Dispatch(std::vector<std::function<void()>>& continuations);
    static bool IsCancellation(const std::exception_ptr& error);

    mutable std::mutex mutex_;
    std::atomic<bool> done_{false};
    std::atomic<bool> observed_{false};
    bool canceled_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class F>
bool TaskStateBase::TryComplete(F&& store, std::exception_ptr error) {
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(mutex_);
        if (done_.load(std::memory_order_relaxed)) return false;
        if (error) {
            canceled_ = IsCancellation(error);
            error_ = std::move(error);
        } else {
            store();
        }
        continuations.swap(continuations_);
        done_.store(true, std::memory_order_release);
    }
    Dispatch(continuations);
    return true;
}

template <class T>
class TaskState : public TaskStateBase {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    template <class... V>
    bool TrySucceed(V&&... value) {
        return TryComplete([&] { value_.emplace(std::forward<V>(value)...); }, nullptr);
    }
    bool TryFail(std::exception_ptr error) {
        if (!error) throw ArgumentError("Exception is null");
        return TryComplete([] {}, std::move(error));
    }

    // The result; rethrows the fault. The task must be complete. A move-only
    // result is moved out, so only its first reader gets it.
    T Get() {
        ThrowIfNotSucceeded();
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_copy_constructible_v<T>)
            return *value_;
        else
            return std::move(*value_);
    }

    // Set by a coroutine body before it finishes.
    std::optional<Stored> pending;
    std::exception_ptr pendingError;

private:
    std::optional<Stored> value_;
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame that ends normally has handed its state on (FinalAwaiter); one
    // destroyed while suspended takes its awaiting callers with it.
    ~TaskPromiseBase() {
        if (state && !state->IsCompleted()) state->Abandon();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Free the frame first: continuations may run inline and must not
            // find it half-finished.
            auto owned = std::move(h.promise().state);
            h.destroy();
            if (owned->pendingError)
                owned->TryFail(std::move(owned->pendingError));
            else if constexpr (std::is_void_v<T>)
                owned->TrySucceed();
            else
                owned->TrySucceed(std::move(*owned->pending));
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->pendingError = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    template <class V>
    requires std::is_convertible_v<V&&, T>
    void return_value(V&& value) { this->state->pending.emplace(std::forward<V>(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> h) {
        auto once = std::make_shared<ResumeOnce>(h);
        if (state->AddContinuation([once] { once->Resume(); })) return true;
        // Already complete: the frame resumes at once, not through the continuation.
        once->Release();
        return false;
    }
    T await_resume() { return state->Get(); }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;  // no work: Valid() is false
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    template <class V = T>
    requires(!std::is_void_v<V>) static Task FromResult(V value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySucceed(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryFail(std::move(error));
        return Task(std::move(state));
    }

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsDone() const { return IsCompleted(); }  // lets routines wait on tasks
    bool IsFaulted() const { return State().IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    bool IsCanceled() const { return State().IsCanceled(); }

    // The value (or nothing, for Task<void>); rethrows a fault. Throws
    // InvalidOperationError when the task has not completed: nothing here blocks.
    T Result() const { return State().Get(); }
    // The fault, or null; observes it.
    std::exception_ptr Exception() const { return State().Exception(); }

    detail::TaskAwaiter<T> operator co_await() const { return {SharedState()}; }

    // For combinators: the shared completion state.
    const std::shared_ptr<detail::TaskState<T>>& SharedState() const {
        if (!state_) throw NullReferenceError("Task is not set");
        return state_;
    }

private:
    detail::TaskState<T>& State() const { return *SharedState(); }
    std::shared_ptr<detail::TaskState<T>> state_;
};

// The producer side of a Task completed by hand (callbacks, other threads).
// Any thread may complete it; continuations still run on the main thread.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() = default;

    Task<T> GetTask() const { return Task<T>(state_); }

    template <class... V>
    bool TrySetResult(V&&... value) {
        return state_->TrySucceed(std::forward<V>(value)...);
    }
    template <class... V>
    void SetResult(V&&... value) {
        if (!TrySetResult(std::forward<V>(value)...)) ThrowAlreadyCompleted();
    }
    bool TrySetException(std::exception_ptr error) { return state_->TryFail(std::move(error)); }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowAlreadyCompleted();
    }
    // Faults the task with OperationCanceledError("A task was canceled.").
    bool TrySetCanceled() {
        return state_->TryFail(std::make_exception_ptr(OperationCanceledError("A task was canceled.")));
    }

private:
    [[noreturn]] static void ThrowAlreadyCompleted() {
        throw InvalidOperationError(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}

}  // namespace detail

inline Task<void> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySucceed();
    return Task<void>(std::move(state));
}

}  // namespace platform
