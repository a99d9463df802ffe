#include "platform/runtime/Cancellation.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"

namespace platform {

namespace detail {

struct CancellationState {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

}  // namespace detail

namespace {

void RunCallback(std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::runtime_error("[Cancellation] callback threw a non-standard exception"));
    }
}

void CancelState(const std::shared_ptr<detail::CancellationState>& state) {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state->mutex);
        if (state->cancelled) return;
        state->cancelled = true;
        callbacks.swap(state->callbacks);
    }
    for (auto& entry : callbacks) RunCallback(entry.second);
}

}  // namespace

void CancellationRegistration::Unregister() {
    if (auto state = state_.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == id_; });
    }
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError("The operation was canceled.");
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled) {
            const auto id = state_->nextId++;
            state_->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    RunCallback(callback);
    return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return Token().IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    CancelState(state_);
}

void CancellationTokenSource::CancelAfter(int milliseconds) {
    if (milliseconds <= 0) {
        Cancel();
        return;
    }
    std::weak_ptr<detail::CancellationState> weak = state_;
    MainThreadDispatcher::EnqueueAfter(std::chrono::milliseconds(milliseconds), [weak] {
        if (auto state = weak.lock()) CancelState(state);
    });
}

}  // namespace platform
