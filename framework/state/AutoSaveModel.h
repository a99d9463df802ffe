#pragma once
// A model that saves every model's data every 60 seconds of scaled game time.
// It runs its routine through the registered RoutineRunner (taken, not created)
// on the core's scene object; without a runner, or without a state manager, it
// logs a warning and saves nothing. The routine ends with the model: the model
// stops it when destroyed, and the routine checks after every wait that the
// model still lives.

#include "framework/models/Model.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class RoutineRunner;
class StateManager;

class AutoSaveModel : public Model {
    HF_TYPE_BODY(AutoSaveModel)
public:
    static constexpr float kIntervalSeconds = 60.0f;

    AutoSaveModel() = default;
    ~AutoSaveModel() override;

    // Stops the running save routine, if any, and starts a new one.
    void Restart();
    bool IsRunning() const { return routine_.IsRunning(); }

protected:
    void Inject(ArchitectureCore& core) override;

private:
    // Static, so that nothing in it reaches the model but through `self`.
    static platform::Routine SaveLoop(platform::WeakRef<AutoSaveModel> self);

    platform::WeakRef<RoutineRunner> runner_;
    StateManager* stateManager_ = nullptr;
    platform::RoutineHandle routine_;
};

HF_TYPE(AutoSaveModel, "Architecture.Core.State.AutoSaveModel", HF_BASES(Model), .module = "Framework")

} // namespace framework
