#pragma once
// Cooperative cancellation. A CancellationTokenSource hands out tokens; work
// checks its token or registers a callback, and the source's Cancel runs the
// callbacks at once on the calling thread, in registration order. Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

namespace detail {
struct CancellationState;
}

// Undoes one Register; does nothing once the callback has run.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    void Unregister();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledError("The operation was canceled.").
    void ThrowIfCancellationRequested() const;
    // Runs `callback` on cancellation, or at once when already cancelled. A
    // callback's exception is logged and the others still run.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Only the first call runs the callbacks.
    void Cancel();
    // Cancels in the first dispatcher pump at or after the delay (real time).
    void CancelAfter(int milliseconds);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace platform
