#include "platform/runtime/FrameScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/runtime/Log.h"

namespace platform {

namespace {

// Absorbs the rounding of a clock summed from many small steps, so that a wait
// of exactly N steps does not slip a frame.
constexpr double kTimeTolerance = 1e-6;

// Time that has not moved never completes a positive wait, however short.
bool TimeElapsed(double elapsed, double seconds) {
    if (seconds <= 0) return true;
    return elapsed > 0 && elapsed + kTimeTolerance >= seconds;
}

void LogRoutineFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::runtime_error("[Routine] unknown exception"));
    }
}

}  // namespace

FrameScheduler::FrameScheduler(const RoutineClock& clock) : clock_(clock) {}

FrameScheduler::~FrameScheduler() {
    // Frames are destroyed, never resumed. Destroying one may run destructors
    // that touch this scheduler, so work on batches taken out of the list.
    while (!roots_.empty()) {
        auto batch = std::move(roots_);
        roots_.clear();
        for (auto& root : batch) root->stopped = true;
        for (auto& root : batch) root->routine.frame_->Destroy();
    }
}

RoutineHandle FrameScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) throw ArgumentError("Routine is empty");
    if (routine.Started()) throw NotSupportedError("Routine cannot be restarted");
    auto root = std::make_shared<detail::RoutineRoot>();
    routine.frame_->started = true;
    routine.frame_->handle.promise().root = root.get();
    root->leaf = routine.frame_->handle;
    root->routine = std::move(routine);
    root->owner = owner;
    roots_.push_back(root);
    Resume(root);
    if (root->completed) {
        // Finished at once: nothing to keep (it may have started others since).
        auto it = std::find(roots_.rbegin(), roots_.rend(), root);
        if (it != roots_.rend()) roots_.erase(std::next(it).base());
    }
    return RoutineHandle(root);
}

void FrameScheduler::Stop(const RoutineHandle& handle) {
    auto root = handle.root_.lock();
    if (!root || root->completed || root->stopped) return;
    auto it = std::find(roots_.begin(), roots_.end(), root);
    if (it == roots_.end()) return;  // another scheduler's routine
    root->stopped = true;
    roots_.erase(it);
    if (!root->running) End(root);  // a running one ends when it next suspends
}

void FrameScheduler::StopAll(const void* owner) {
    std::vector<RootPtr> stopping;
    for (auto& root : roots_)
        if (root->owner == owner && !root->completed && !root->stopped) stopping.push_back(root);
    for (auto& root : stopping) Stop(RoutineHandle(root));
}

void FrameScheduler::End(const RootPtr& root) {
    root->leaf = {};
    root->wait = {};
    // Keep the root alive while its frame unwinds: destructors may call back.
    RootPtr keep = root;
    if (root->routine.frame_) root->routine.frame_->Destroy();
}

void FrameScheduler::Resume(const RootPtr& root) {
    auto leaf = std::exchange(root->leaf, {});
    root->wait = {};
    root->running = true;
    leaf.resume();
    root->running = false;
    if (root->completed) {
        if (auto error = root->routine.frame_->handle.promise().exception) LogRoutineFailure(error);
        End(root);
    } else if (root->stopped) {
        End(root);
    } else {
        root->armedFrame = clock_.FrameCount();
        root->armedScaled = clock_.ScaledTime();
        root->armedReal = clock_.RealTime();
        ++root->waitSerial;
    }
}

bool FrameScheduler::IsDue(detail::RoutineRoot& root, std::int64_t frame, double scaled, double real) {
    using detail::WaitKind;
    auto& wait = root.wait;
    if (frame <= root.armedFrame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Frames:
            return frame - root.armedFrame >= wait.frames;
        case WaitKind::ScaledSeconds:
            return TimeElapsed(scaled - root.armedScaled, wait.seconds);
        case WaitKind::RealSeconds:
            return TimeElapsed(real - root.armedReal, wait.seconds);
        case WaitKind::Predicate:
            return wait.predicate() == wait.resumeWhen;
        case WaitKind::None:
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate:
            return false;
    }
    return false;
}

void FrameScheduler::RunRoutinePhase() {
    const auto frame = clock_.FrameCount();
    const double scaled = clock_.ScaledTime();
    const double real = clock_.RealTime();
    const auto snapshot = roots_;
    for (const auto& root : snapshot) {
        if (root->stopped || root->completed || root->running || !root->leaf) continue;
        bool due = false;
        try {
            due = IsDue(*root, frame, scaled, real);
        } catch (...) {
            // A failing condition ends its routine like an exception inside it.
            LogRoutineFailure(std::current_exception());
            Stop(RoutineHandle(root));
            continue;
        }
        if (due && !root->stopped) Resume(root);
    }
    Prune();
}

void FrameScheduler::RunSnapshotPhase(detail::WaitKind kind) {
    std::vector<std::pair<RootPtr, std::uint64_t>> snapshot;
    for (const auto& root : roots_)
        if (!root->stopped && !root->completed && root->leaf && root->wait.kind == kind)
            snapshot.emplace_back(root, root->waitSerial);
    for (const auto& [root, serial] : snapshot)
        if (!root->stopped && !root->completed && root->waitSerial == serial && root->leaf) Resume(root);
    Prune();
}

void FrameScheduler::RunEndOfFramePhase() {
    RunSnapshotPhase(detail::WaitKind::EndOfFrame);
}

void FrameScheduler::RunFixedPhase() {
    RunSnapshotPhase(detail::WaitKind::FixedUpdate);
}

void FrameScheduler::Prune() {
    std::erase_if(roots_, [](const RootPtr& root) { return root->completed || root->stopped; });
}

std::size_t FrameScheduler::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        roots_.begin(), roots_.end(), [](const RootPtr& root) { return !root->completed && !root->stopped; }));
}

std::size_t FrameScheduler::ActiveCount(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), [owner](const RootPtr& root) {
        return root->owner == owner && !root->completed && !root->stopped;
    }));
}

}  // namespace platform
