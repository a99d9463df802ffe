#pragma once
// A model that runs timed routines on the core's scene object, for code that has
// no scene object of its own. The routines stop with the core's object.

#include <functional>
#include <utility>
#include <vector>

#include "framework/models/Model.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class RoutineRunner final : public Model {
    HF_TYPE_BODY(RoutineRunner)
public:
    // Runs the routine up to its first wait; an empty handle without a core.
    platform::RoutineHandle Start(platform::Routine routine);
    platform::RoutineHandle Start(const std::function<platform::Routine()>& factory);
    // Stops the routine when one is given and the core still lives.
    void Stop(const platform::RoutineHandle& routine);
    // Stops the routine the factory returns when this runner started it and it
    // still runs; a routine the factory makes afresh has never run, so nothing
    // stops.
    void Stop(const std::function<platform::Routine()>& factory);

protected:
    void Inject(ArchitectureCore& core) override;

private:
    void DropFinished();

    platform::WeakRef<ArchitectureCore> core_;
    // The routines started here that may still run, to find them by routine.
    std::vector<std::pair<platform::Routine, platform::RoutineHandle>> started_;
};

HF_TYPE(RoutineRunner, "Architecture.Core.Model.RoutineRunner", HF_BASES(Model), .module = "Framework")

} // namespace framework
