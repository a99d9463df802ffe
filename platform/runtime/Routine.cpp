/*
 * Passes control between nested routine frames and records what the innermost one waits for.
 * Awaiting a routine links it to its awaiter and to the shared root, where ArmWait stores the wait
 * and the frame to resume.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/FrameScheduler.h"

namespace platform::detail {

void ArmWait(RoutineRoot& root, RoutineWait&& wait, std::coroutine_handle<> leaf) {
    root.wait = std::move(wait);
    root.leaf = leaf;
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(RoutineCoroutine h) noexcept {
    auto& promise = h.promise();
    // Returning the parent's handle resumes it directly, without growing the stack for each
    // nesting level. A top frame marks its root completed instead and yields to whoever resumed
    // it.
    if (promise.parent) return promise.parent;
    if (promise.root) promise.root->completed = true;
    return std::noop_coroutine();
}

bool RoutinePromise::NestedAwaiter::await_ready() {
    if (!routine.Valid()) return true;  // an empty routine has nothing to run
    if (routine.Started()) throw NotSupportedError("Routine cannot be restarted");
    return false;
}

std::coroutine_handle<> RoutinePromise::NestedAwaiter::await_suspend(RoutineCoroutine awaiting) noexcept {
    // Set before the body runs, so awaiting any copy again throws.
    routine.frame_->started = true;
    auto& inner = routine.frame_->handle.promise();
    inner.root = awaiting.promise().root;
    inner.parent = awaiting;
    return routine.frame_->handle;
}

void RoutinePromise::NestedAwaiter::await_resume() {
    if (!routine.Valid() || !routine.frame_->handle) return;
    if (auto error = routine.frame_->handle.promise().exception) std::rethrow_exception(error);
}

}  // namespace platform::detail
