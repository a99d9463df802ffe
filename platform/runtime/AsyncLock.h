#pragma once
// A lock for coroutines: one holder at a time, waiters served first come,
// first served. Lock() completes at once when the lock is free; otherwise its
// task completes when the holder's Guard ends. The Guard always releases: on
// destruction, including when an exception unwinds the coroutine holding it.
//
//   auto guard = co_await saveLock.Lock();
//   co_await WriteAsync(...);
//   // released here

#include <deque>
#include <memory>
#include <mutex>

#include "platform/runtime/Task.h"

namespace platform {

class AsyncLock {
    struct State;

public:
    class Guard {
    public:
        Guard() = default;
        Guard(Guard&& other) noexcept : state_(std::move(other.state_)) {}
        Guard& operator=(Guard&& other) noexcept {
            if (this != &other) {
                Release();
                state_ = std::move(other.state_);
            }
            return *this;
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { Release(); }

        bool Holds() const { return state_ != nullptr; }
        void Release();

    private:
        friend class AsyncLock;
        explicit Guard(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    AsyncLock();
    Task<Guard> Lock();
    bool IsLocked() const;
    std::size_t WaitingCount() const;

private:
    struct State {
        std::mutex mutex;
        bool locked = false;
        std::deque<TaskCompletionSource<Guard>> waiters;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
