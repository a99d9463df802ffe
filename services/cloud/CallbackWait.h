#pragma once
// The wait for a platform callback's answer. Only the callback owns the waiting
// frame's wake-up: a platform that drops the callback unanswered (a stand-in
// torn down while its delay still runs, as at a quit) destroys the wait, and
// with it the frames awaiting the answer, where a dropped completion source
// would leave them suspended for ever. Callers hand the callback over
// (std::exchange) so that the platform alone holds it.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/Task.h"

namespace services::detail {

template <class T>
struct CallbackReply {
    std::unique_ptr<platform::detail::ResumeOnce> wake;  // set while the wait is suspended
    T* slot = nullptr;                                    // where the answer goes
};

template <class T>
struct CallbackAwaiter {
    std::weak_ptr<CallbackReply<T>> reply;
    T taken{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) {
        // The callback is alive here: AwaitCallback() holds it until it returns.
        auto owner = reply.lock();
        owner->slot = &taken;
        owner->wake = std::make_unique<platform::detail::ResumeOnce>(frame);
    }
    T await_resume() { return std::move(taken); }
};

template <class T>
platform::Task<T> AwaitReply(std::weak_ptr<CallbackReply<T>> reply) {
    // A named awaiter: the compiler mishandles a temporary one in a co_return operand.
    CallbackAwaiter<T> awaiter{std::move(reply)};
    T answer = co_await awaiter;
    co_return answer;
}

// The callback to hand over and the task that completes with what it is given.
template <class T>
std::pair<std::function<void(T)>, platform::Task<T>> AwaitCallback() {
    auto reply = std::make_shared<CallbackReply<T>>();
    std::function<void(T)> callback = [reply](T value) {
        std::unique_ptr<platform::detail::ResumeOnce> wake = std::move(reply->wake);
        if (!wake) return;  // answered before
        *reply->slot = std::move(value);
        wake->Resume();
    };
    platform::Task<T> task = AwaitReply<T>(reply);
    return {std::move(callback), std::move(task)};
}

}  // namespace services::detail
