#pragma once
// Resumes routines phase by phase. The engine owns one and calls, each frame:
//   RunFixedPhase()       after every fixed step (WaitFixedUpdate)
//   RunRoutinePhase()     phase R, after every Update: waits armed in an earlier
//                         frame that are now due, in the order the routines
//                         were started
//   RunEndOfFramePhase()  phase E: EndOfFrame waits armed before it began
// A routine started or re-armed during a phase is never resumed in that same
// pass. Stop and StopAll take effect at once: a stopped routine never resumes
// (one that stops itself runs on to its next await, then ends). An exception
// that escapes a routine ends it and is logged. Destroying the scheduler
// destroys every suspended frame without resuming it. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Routine.h"

namespace platform {

// The times a scheduler reads; the engine's Time, or a manual clock in tests.
struct RoutineClock {
    virtual ~RoutineClock() = default;
    virtual double ScaledTime() const = 0;  // seconds; frozen while the time scale is 0
    virtual double RealTime() const = 0;    // seconds, unaffected by the time scale
    virtual std::int64_t FrameCount() const = 0;
};

namespace detail {

struct RoutineRoot {
    Routine routine;  // the top frame
    const void* owner = nullptr;
    std::coroutine_handle<> leaf;  // the innermost suspended frame
    RoutineWait wait;
    std::int64_t armedFrame = 0;
    double armedScaled = 0;
    double armedReal = 0;
    std::uint64_t waitSerial = 0;
    bool running = false;
    bool completed = false;
    bool stopped = false;
};

}  // namespace detail

// Refers to a started routine without owning it. Copyable; default is none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const {
        auto root = root_.lock();
        return root && !root->completed && !root->stopped;
    }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.root_.owner_before(b.root_) && !b.root_.owner_before(a.root_);
    }

private:
    friend class FrameScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRoot> root) : root_(std::move(root)) {}
    std::weak_ptr<detail::RoutineRoot> root_;
};

class FrameScheduler {
public:
    explicit FrameScheduler(const RoutineClock& clock);
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // Runs the routine synchronously up to its first wait. Throws
    // NotSupportedError("Routine cannot be restarted") for a routine that has
    // already run, ArgumentError for an empty one. The handle of a routine that
    // finished at once reads as not running.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);

    void RunRoutinePhase();
    void RunEndOfFramePhase();
    void RunFixedPhase();

    // Routines started and neither finished nor stopped.
    std::size_t ActiveCount() const;
    std::size_t ActiveCount(const void* owner) const;

private:
    using RootPtr = std::shared_ptr<detail::RoutineRoot>;
    void Resume(const RootPtr& root);
    bool IsDue(detail::RoutineRoot& root, std::int64_t frame, double scaled, double real);
    void End(const RootPtr& root);
    void Prune();
    void RunSnapshotPhase(detail::WaitKind kind);

    const RoutineClock& clock_;
    std::vector<RootPtr> roots_;  // start order
};

}  // namespace platform
