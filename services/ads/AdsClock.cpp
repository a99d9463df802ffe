#include "services/ads/AdsClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/core/GameEngineEventListener.h"

namespace services {

namespace {

bool IsNothing(double seconds) { return !(seconds > 0); }  // also NaN

// The engine's frames, checked once each for the due time; before an engine
// runs (tools, some tests) the dispatcher's own timed actions stand in.
class EngineAdsClock : public AdsClock {
public:
    double RealtimeSinceStartup() const override {
        if (auto* engine = platform::Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
        static const auto start = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    platform::Task<void> Delay(double seconds, const platform::CancellationToken& token) override {
        if (token.IsCancellationRequested()) return Canceled();
        if (IsNothing(seconds)) return platform::CompletedTask();
        if (!platform::Engine::CurrentOrNull()) {
            const double ms = std::min(seconds * 1000.0, 1e12);
            return platform::Delay(static_cast<int>(std::min(ms, 2'000'000'000.0)), token);
        }
        GameEngineEventListener::Instance();  // the frame tick exists from here on
        struct Wait {
            double due;
            platform::TaskCompletionSource<void> source;
            platform::Connection frame;
            platform::Connection end;
            platform::CancellationRegistration cancel;
        };
        auto wait = std::make_shared<Wait>();
        wait->due = RealtimeSinceStartup() + seconds;
        auto task = wait->source.GetTask();
        // The listener holds the wait; ending the connection lets the event drop both.
        wait->frame = GameEngineEventListener::SharedOnUpdate().Connect([this, wait] {
            if (RealtimeSinceStartup() + 1e-9 < wait->due) return;
            wait->cancel.Unregister();
            wait->frame.Disconnect();
            wait->end.Disconnect();
            wait->source.TrySetResult();
        });
        std::weak_ptr<Wait> weak = wait;
        // No frame comes once the game ends: the wait is canceled then, so its
        // awaiter ends instead of staying suspended for ever.
        wait->end = GameEngineEventListener::SharedOnEnd().Connect([weak] {
            auto held = weak.lock();
            if (!held) return;
            held->cancel.Unregister();
            held->frame.Disconnect();
            held->end.Disconnect();
            held->source.TrySetCanceled();
        });
        wait->cancel = token.Register([weak] {
            GameEngineEventListener::RunOnMainThread([weak] {
                auto held = weak.lock();
                if (!held) return;
                held->frame.Disconnect();
                held->end.Disconnect();
                held->source.TrySetCanceled();
            });
        });
        return task;
    }

private:
    static platform::Task<void> Canceled() {
        platform::TaskCompletionSource<void> source;
        source.TrySetCanceled();
        return source.GetTask();
    }
};

} // namespace

AdsClock& AdsClock::Engine() {
    static EngineAdsClock clock;
    return clock;
}

platform::Task<void> ManualAdsClock::Delay(double seconds, const platform::CancellationToken& token) {
    auto waiter = std::make_shared<Waiter>(Waiter{now_ + (IsNothing(seconds) ? 0 : seconds), next_++, {}});
    auto task = waiter->source.GetTask();
    if (token.IsCancellationRequested()) {
        waiter->source.TrySetCanceled();
        return task;
    }
    if (IsNothing(seconds)) {
        waiter->source.TrySetResult();
        return task;
    }
    std::weak_ptr<Waiter> weak = waiter;
    if (token.CanBeCanceled())
        token.Register([weak] {
            if (auto held = weak.lock()) held->source.TrySetCanceled();
        });
    waiters_.push_back(std::move(waiter));
    return task;
}

void ManualAdsClock::Advance(double seconds) { Set(now_ + seconds); }

void ManualAdsClock::Set(double now) {
    const double target = std::max(now_, now);
    // Each delay completes with the clock at its own due time, so work it starts
    // counts from there; completing one may start further delays, which join in.
    for (;;) {
        std::erase_if(waiters_, [](const auto& w) { return w->source.GetTask().IsCompleted(); });
        auto due = std::min_element(waiters_.begin(), waiters_.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (due == waiters_.end() || (*due)->due > target + 1e-9) break;
        auto waiter = *due;
        waiters_.erase(due);
        now_ = std::max(now_, waiter->due);
        waiter->source.TrySetResult();
    }
    now_ = target;
}

std::size_t ManualAdsClock::PendingDelays() const {
    return static_cast<std::size_t>(std::count_if(waiters_.begin(), waiters_.end(),
                                                  [](const auto& w) { return !w->source.GetTask().IsCompleted(); }));
}

} // namespace services
