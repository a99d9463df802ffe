#include "framework/state/AutoSaveModel.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "framework/models/RoutineRunner.h"
#include "framework/state/StateManager.h"
#include "platform/runtime/Log.h"

namespace framework {

void AutoSaveModel::Inject(ArchitectureCore& core) {
    runner_ = core.GetModelManager() ? core.GetModelManager()->Get<RoutineRunner>() : nullptr;
    stateManager_ = core.GetStateManager();
    Restart();
}

void AutoSaveModel::Restart() {
    if (!runner_ || !stateManager_) {
        platform::Log::Warning("[AutoSaveModel] No RoutineRunner or state manager; saving every minute is off");
        return;
    }
    if (routine_.IsRunning()) runner_->Stop(routine_);
    routine_ = runner_->Start([this] { return SaveLoop(); });
}

platform::Routine AutoSaveModel::SaveLoop() {
    co_await platform::NextFrame();
    for (;;) {
        co_await platform::WaitSeconds(kIntervalSeconds);
        stateManager_->SaveAll();
    }
}

} // namespace framework
