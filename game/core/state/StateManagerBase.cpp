#include "game/core/state/StateManagerBase.h"

#include "game/core/state/StateLog.h"

namespace game {

void StateManagerBase::Inject(StateManagersRegistry& coreManager, IStateProvider& /*stateProvider*/, IStateLog* log) {
    coreManager_ = &coreManager;
    log_ = log;
    LoadData();
    AfterLoad();
}

void StateManagerBase::Log(std::string_view message) const {
    if (log_) log_->Log(message);
}
void StateManagerBase::LogWarning(std::string_view message) const {
    if (log_) log_->LogWarning(message);
}
void StateManagerBase::LogError(std::string_view message) const {
    if (log_) log_->LogError(message);
}

} // namespace game
