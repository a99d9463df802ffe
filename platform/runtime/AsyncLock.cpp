#include "platform/runtime/AsyncLock.h"

namespace platform {

AsyncLock::AsyncLock() : state_(std::make_shared<State>()) {}

Task<AsyncLock::Guard> AsyncLock::Lock() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->locked) {
            state_->waiters.emplace_back();
            return state_->waiters.back().GetTask();
        }
        state_->locked = true;
    }
    TaskCompletionSource<Guard> ready;
    ready.SetResult(Guard(state_));
    return ready.GetTask();
}

bool AsyncLock::IsLocked() const {
    std::lock_guard lock(state_->mutex);
    return state_->locked;
}

std::size_t AsyncLock::WaitingCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->waiters.size();
}

void AsyncLock::Guard::Release() {
    auto state = std::move(state_);
    if (!state) return;
    TaskCompletionSource<Guard> next;
    {
        std::lock_guard lock(state->mutex);
        if (state->waiters.empty()) {
            state->locked = false;
            return;
        }
        next = std::move(state->waiters.front());
        state->waiters.pop_front();
    }
    // Ownership passes straight to the next waiter; the lock never reads free.
    next.SetResult(Guard(state));
}

}  // namespace platform
