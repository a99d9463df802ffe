/*
 * Keeps one endless save routine running on a shared runner. Inject looks up the runner and the
 * state manager and then calls Restart, which starts the loop only when both exist.
 */
#include "framework/state/AutoSaveModel.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "framework/models/RoutineRunner.h"
#include "framework/state/StateManager.h"
#include "platform/runtime/Log.h"

namespace framework {

AutoSaveModel::~AutoSaveModel() {
    // The runner is held weakly, as it may be gone before this model.
    if (RoutineRunner* runner = runner_.Get()) runner->Stop(routine_);
}

void AutoSaveModel::Inject(ArchitectureCore& core) {
    runner_ = platform::WeakRef<RoutineRunner>(core.GetModelManager() ? core.GetModelManager()->Get<RoutineRunner>()
                                                                      : nullptr);
    stateManager_ = core.GetStateManager();
    Restart();
}

void AutoSaveModel::Restart() {
    RoutineRunner* runner = runner_.Get();
    if (!runner || !stateManager_) {
        platform::Log::Warning("[AutoSaveModel] No RoutineRunner or state manager; saving every minute is off");
        return;
    }
    // Stopping the old loop first keeps two loops from saving side by side.
    if (routine_.IsRunning()) runner->Stop(routine_);
    routine_ = runner->Start(SaveLoop(platform::WeakRef<AutoSaveModel>(this)));
}

platform::Routine AutoSaveModel::SaveLoop(platform::WeakRef<AutoSaveModel> self) {
    co_await platform::NextFrame();
    for (;;) {
        co_await platform::WaitSeconds(kIntervalSeconds);
        // The model is looked up anew after each wait and not held across one, since it may be
        // destroyed meanwhile. The first save comes one frame and 60 seconds after the start.
        AutoSaveModel* model = self.Get();
        if (!model) co_return;
        model->stateManager_->SaveAll();
    }
}

} // namespace framework
