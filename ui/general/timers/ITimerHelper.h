#pragma once
// Timers with identifiers: a continuous callback every frame and an end
// callback when the time is over. TimerHelper runs them on the frame loop;
// FakeTimerHelper runs nothing over time (for code that must not wait).

#include <functional>

namespace game::general {

class ITimerHelper {
public:
    using Callback = std::function<void()>;

    virtual ~ITimerHelper() = default;
    virtual void StopTimer(int id) = 0;
    // Returns the timer's identifier; the continuous callback may be empty.
    virtual int StartTimer(float time, Callback callbackContinous, Callback callbackWhenTimeIsOver) = 0;
    int StartTimer(float time, Callback callbackWhenTimeIsOver) {
        return StartTimer(time, {}, std::move(callbackWhenTimeIsOver));
    }
    virtual void StopAllTimers() = 0;
    virtual void Dispose() = 0;
};

// Calls the continuous callback once, the end callback only for a time of 0 or less; returns 0.
class FakeTimerHelper : public ITimerHelper {
public:
    using ITimerHelper::StartTimer;
    void StopTimer(int) override {}
    int StartTimer(float time, Callback callbackContinous, Callback callbackWhenTimeIsOver) override {
        if (callbackContinous) callbackContinous();
        if (time <= 0 && callbackWhenTimeIsOver) callbackWhenTimeIsOver();
        return 0;
    }
    void StopAllTimers() override {}
    void Dispose() override {}
};

}  // namespace game::general
