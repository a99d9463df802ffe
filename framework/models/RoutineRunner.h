#pragma once
// A model that runs timed routines on the core's scene object, for code that has
// no scene object of its own. The routines stop with the core's object.

#include <functional>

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

protected:
    void Inject(ArchitectureCore& core) override;

private:
    platform::WeakRef<ArchitectureCore> core_;
};

HF_TYPE(RoutineRunner, "Architecture.Core.Model.RoutineRunner", HF_BASES(Model), .module = "Framework")

} // namespace framework
