/*
 * Starts routines on a weakly held core and remembers those still running, so that one can be
 * stopped by its routine as well as by its handle. Until Inject has run, Start returns an empty
 * handle.
 */
#include "framework/models/RoutineRunner.h"

#include <algorithm>

#include "framework/core/ArchitectureCore.h"

namespace framework {

void RoutineRunner::Inject(ArchitectureCore& core) { core_ = platform::WeakRef<ArchitectureCore>(&core); }

platform::RoutineHandle RoutineRunner::Start(platform::Routine routine) {
    ArchitectureCore* core = core_.Get();
    if (!core) return {};
    DropFinished();
    platform::RoutineHandle handle = core->StartRoutine(routine);
    // A routine that finished without waiting is no longer running and is not kept.
    if (handle.IsRunning()) started_.emplace_back(std::move(routine), handle);
    return handle;
}

platform::RoutineHandle RoutineRunner::Start(const std::function<platform::Routine()>& factory) {
    return Start(factory());
}

void RoutineRunner::Stop(const platform::RoutineHandle& routine) {
    if (ArchitectureCore* core = core_.Get()) core->StopRoutine(routine);
    DropFinished();
}

void RoutineRunner::Stop(const std::function<platform::Routine()>& factory) {
    const platform::Routine routine = factory();
    if (!routine.Valid()) return;
    auto it = std::find_if(started_.begin(), started_.end(), [&](const auto& entry) { return entry.first == routine; });
    // The handle is copied because the inner Stop erases finished entries, which would destroy
    // it->second while it is in use.
    if (it != started_.end()) Stop(platform::RoutineHandle(it->second));
}

void RoutineRunner::DropFinished() {
    std::erase_if(started_, [](const auto& entry) { return !entry.second.IsRunning(); });
}

} // namespace framework
