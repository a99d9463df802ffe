#pragma once
// The real-time clock of the ads services: the interval guard, the dummy's
// show time, load times and retry pauses all read it. The engine's clock in the
// game (real seconds since start-up, which a headless run advances 1/30 s a
// frame), a clock moved by hand in tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace services {

class AdsClock {
public:
    virtual ~AdsClock() = default;
    // Real seconds since start-up, unaffected by the time scale.
    virtual double RealtimeSinceStartup() const = 0;
    // Completes on the main thread once `seconds` of this clock have passed; at
    // once for zero, less or not a number. A cancelled token cancels the task
    // (OperationCanceledError at the await).
    virtual platform::Task<void> Delay(double seconds,
                                       const platform::CancellationToken& token = platform::CancellationToken::None()) = 0;

    // The running engine's clock: its frames drive the delays. Without an engine,
    // the steady clock and the dispatcher's timed actions.
    static AdsClock& Engine();
};

// A clock that moves only when told; Advance completes the delays that fall due,
// in due order, on the calling (main) thread.
class ManualAdsClock : public AdsClock {
public:
    explicit ManualAdsClock(double start = 0) : now_(start) {}

    double RealtimeSinceStartup() const override { return now_; }
    platform::Task<void> Delay(double seconds, const platform::CancellationToken& token =
                                                   platform::CancellationToken::None()) override;

    void Advance(double seconds);
    void Set(double now);
    std::size_t PendingDelays() const;

private:
    struct Waiter {
        double due;
        std::uint64_t order;
        platform::TaskCompletionSource<void> source;
    };
    double now_;
    std::uint64_t next_ = 0;
    std::vector<std::shared_ptr<Waiter>> waiters_;
};

} // namespace services
