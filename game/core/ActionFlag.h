#pragma once
// A one-shot cancel handle: Cancel runs the handler the first time only.

#include <functional>
#include <utility>

namespace game {

class ActionFlag {
public:
    template <class F>
    void SetCancelHandler(F handler) {
        handler_ = std::move(handler);
    }
    // False when it already ran or no handler is set.
    bool Cancel() {
        if (ran_ || !handler_) return false;
        ran_ = true;
        handler_();
        return true;
    }

private:
    std::function<void()> handler_;
    bool ran_ = false;
};

} // namespace game
