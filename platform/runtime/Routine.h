#pragma once
// Timed routines: C++20 coroutines resumed frame by frame by a FrameScheduler.
//
//   Routine Blink(Light& light) {
//       for (;;) {
//           light.Toggle();
//           co_await WaitSeconds(0.5f);
//       }
//   }
//   scheduler.Start(Blink(light), &owner);
//
// A Routine is created suspended and runs when started: synchronously up to its
// first wait. The Routine value shares its coroutine frame among copies; a frame
// runs at most once, so starting (or awaiting) it a second time throws
// NotSupportedError("Routine cannot be restarted").
//
// Parameters are copied into the frame, but a lambda's captures stay in the
// lambda object: a capturing lambda coroutine must outlive what it starts.
//
// Inside a Routine the following can be awaited:
//   NextFrame()            phase R of the next frame
//   WaitFrames(n)          phase R n frames later (n <= 0 does not wait)
//   WaitSeconds(s)         scaled time; never fires while the time scale is 0
//   WaitRealtime(s)        real (unscaled) time
//   WaitUntil(p)/WaitWhile(p)  p is checked in phase R from the next frame on
//   EndOfFrame()           phase E of this frame
//   WaitFixedUpdate()      after the next fixed step
//   WaitFor(x), or x itself, for anything with `bool IsDone() const` (tasks,
//                          loading operations); polled like WaitUntil
//   another Routine        runs inline; its waits are the caller's, and an
//                          exception it does not catch rethrows at the await
// Every wait but EndOfFrame and WaitFixedUpdate is first checked in phase R of
// the frame after the one that armed it, so nothing resumes inside the call that
// started or resumed it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtime/Errors.h"

namespace platform {

class Routine;
class FrameScheduler;

namespace detail {

enum class WaitKind { None, NextFrame, Frames, ScaledSeconds, RealSeconds, Predicate, EndOfFrame, FixedUpdate };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    std::int64_t frames = 0;
    double seconds = 0;
    std::function<bool()> predicate;  // resumes when predicate() == resumeWhen
    bool resumeWhen = true;

    static RoutineWait Of(WaitKind kind, std::int64_t frames = 0, double seconds = 0) {
        RoutineWait wait;
        wait.kind = kind;
        wait.frames = frames;
        wait.seconds = seconds;
        return wait;
    }
    static RoutineWait When(std::function<bool()> predicate, bool resumeWhen) {
        RoutineWait wait = Of(WaitKind::Predicate);
        wait.predicate = std::move(predicate);
        wait.resumeWhen = resumeWhen;
        return wait;
    }
};

class RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Owns one coroutine frame; shared by every copy of the Routine.
struct RoutineFrame {
    explicit RoutineFrame(RoutineCoroutine h) : handle(h) {}
    ~RoutineFrame() { Destroy(); }
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
    void Destroy() {
        if (handle) std::exchange(handle, {}).destroy();
    }
    RoutineCoroutine handle;  // null once destroyed
    bool started = false;     // outlives the frame, so a finished routine still refuses a restart
};

// Book-keeping of one started routine (its top frame and nested ones). The
// scheduler owns it; awaiters inside the frames record the wait here.
struct RoutineRoot;

void ArmWait(RoutineRoot& root, RoutineWait&& wait, std::coroutine_handle<> leaf);

class RoutinePromise {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineCoroutine h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct WaitAwaiter;
    struct NestedAwaiter;
    WaitAwaiter await_transform(RoutineWait wait);
    NestedAwaiter await_transform(Routine routine);
    template <class T>
    requires requires(const T& x) {
        { x.IsDone() } -> std::convertible_to<bool>;
    }
    WaitAwaiter await_transform(const T& operation);

    RoutineRoot* root = nullptr;
    std::coroutine_handle<> parent;  // the awaiting routine when nested
    std::exception_ptr exception;
};

}  // namespace detail

// The value a routine coroutine returns. Copies share one frame.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoroutine handle) : frame_(std::make_shared<detail::RoutineFrame>(handle)) {}

    // False for a default-constructed Routine.
    bool Valid() const { return frame_ != nullptr; }
    bool Started() const { return frame_ && frame_->started; }
    // True once the body has ended: run to its end, failed, or been stopped.
    bool Done() const { return frame_ && frame_->started && (!frame_->handle || frame_->handle.done()); }
    // True for copies of one routine (the same coroutine frame).
    friend bool operator==(const Routine& a, const Routine& b) { return a.frame_ == b.frame_; }

private:
    friend class FrameScheduler;
    friend class detail::RoutinePromise;
    std::shared_ptr<detail::RoutineFrame> frame_;
};

namespace detail {

struct RoutinePromise::WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return wait.kind == WaitKind::None; }
    void await_suspend(RoutineCoroutine h) noexcept { ArmWait(*h.promise().root, std::move(wait), h); }
    void await_resume() noexcept {}
};

struct RoutinePromise::NestedAwaiter {
    Routine routine;
    bool await_ready();
    std::coroutine_handle<> await_suspend(RoutineCoroutine parent) noexcept;
    void await_resume();
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(RoutineCoroutine::from_promise(*this));
}

inline RoutinePromise::WaitAwaiter RoutinePromise::await_transform(RoutineWait wait) {
    return WaitAwaiter{std::move(wait)};
}

inline RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine routine) {
    return NestedAwaiter{std::move(routine)};
}

template <class T>
requires requires(const T& x) {
    { x.IsDone() } -> std::convertible_to<bool>;
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(const T& operation) {
    // The operand lives in this frame until the await completes.
    const T* target = &operation;
    return WaitAwaiter{RoutineWait::When([target] { return static_cast<bool>(target->IsDone()); }, true)};
}

}  // namespace detail

inline detail::RoutineWait NextFrame() {
    return detail::RoutineWait::Of(detail::WaitKind::NextFrame);
}
inline detail::RoutineWait WaitFrames(int frames) {
    if (frames <= 0) return {};
    return detail::RoutineWait::Of(detail::WaitKind::Frames, frames);
}
inline detail::RoutineWait WaitSeconds(float seconds) {
    return detail::RoutineWait::Of(detail::WaitKind::ScaledSeconds, 0, seconds);
}
inline detail::RoutineWait WaitRealtime(float seconds) {
    return detail::RoutineWait::Of(detail::WaitKind::RealSeconds, 0, seconds);
}
inline detail::RoutineWait WaitUntil(std::function<bool()> predicate) {
    return detail::RoutineWait::When(std::move(predicate), true);
}
inline detail::RoutineWait WaitWhile(std::function<bool()> predicate) {
    return detail::RoutineWait::When(std::move(predicate), false);
}
inline detail::RoutineWait EndOfFrame() {
    return detail::RoutineWait::Of(detail::WaitKind::EndOfFrame);
}
inline detail::RoutineWait WaitFixedUpdate() {
    return detail::RoutineWait::Of(detail::WaitKind::FixedUpdate);
}

// Waits until operation.IsDone(); the operation must outlive the wait.
template <class T>
detail::RoutineWait WaitFor(const T& operation) {
    const T* target = &operation;
    return WaitUntil([target] { return static_cast<bool>(target->IsDone()); });
}
// Keeps the operation alive for as long as the wait lasts.
template <class T>
detail::RoutineWait WaitFor(std::shared_ptr<T> operation) {
    return WaitUntil([operation = std::move(operation)] { return static_cast<bool>(operation->IsDone()); });
}

}  // namespace platform
