#pragma once
// Lets whoever asked for a tutorial hint abort it while it runs: the hint's
// controller gives the token its cancel handler; TryCancel runs it once.

#include <functional>
#include <utility>

namespace game {

class TutorAbortToken {
public:
    void SetCancelHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // False when already cancelled or without a handler; otherwise runs the
    // handler, marks the token cancelled and answers true.
    bool TryCancel() {
        if (cancelled_ || !handler_) return false;
        auto handler = handler_;
        handler();
        cancelled_ = true;
        return true;
    }
    bool IsCancelled() const { return cancelled_; }

private:
    std::function<void()> handler_;
    bool cancelled_ = false;
};

} // namespace game
