#pragma once
// A model that saves every model's data every 60 seconds of scaled game time.
// It runs its routine through the registered RoutineRunner (taken, not created)
// on the core's scene object; without a runner, or without a state manager, it
// logs a warning and saves nothing.

#include "framework/models/Model.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"

namespace framework {

class RoutineRunner;
class StateManager;

class AutoSaveModel : public Model {
    HF_TYPE_BODY(AutoSaveModel)
public:
    static constexpr float kIntervalSeconds = 60.0f;

    // Stops the running save routine, if any, and starts a new one.
    void Restart();
    bool IsRunning() const { return routine_.IsRunning(); }

protected:
    void Inject(ArchitectureCore& core) override;

private:
    platform::Routine SaveLoop();

    RoutineRunner* runner_ = nullptr;
    StateManager* stateManager_ = nullptr;
    platform::RoutineHandle routine_;
};

HF_TYPE(AutoSaveModel, "Architecture.Core.State.AutoSaveModel", HF_BASES(Model), .module = "Framework")

} // namespace framework
