#include "framework/models/RoutineRunner.h"

#include "framework/core/ArchitectureCore.h"

namespace framework {

void RoutineRunner::Inject(ArchitectureCore& core) { core_ = platform::WeakRef<ArchitectureCore>(&core); }

platform::RoutineHandle RoutineRunner::Start(platform::Routine routine) {
    ArchitectureCore* core = core_.Get();
    return core ? core->StartRoutine(std::move(routine)) : platform::RoutineHandle{};
}

platform::RoutineHandle RoutineRunner::Start(const std::function<platform::Routine()>& factory) {
    return Start(factory());
}

void RoutineRunner::Stop(const platform::RoutineHandle& routine) {
    if (ArchitectureCore* core = core_.Get()) core->StopRoutine(routine);
}

} // namespace framework
