#pragma once
// Keeps a repeated notice from flooding the screen while the use key is held:
// a text is let through only when more than the interval has passed since the
// last one let through. The clock is the caller's (unscaled time), so a paused
// game does not hold a notice back for ever.

namespace game {

class MessageThrottle {
public:
    explicit MessageThrottle(float interval = 1.0f) : interval_(interval) {}

    // True when a text may be shown at `now`; the time is then recorded.
    bool Allow(float now);
    float Interval() const { return interval_; }

private:
    float interval_;
    bool shown_ = false;
    float lastShown_ = 0;
};

} // namespace game
