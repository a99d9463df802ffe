/*
 * Stores the pointers a manager is injected with, then runs the derived class's LoadData and
 * AfterLoad hooks. It also forwards log lines and builds the text of MissingLoaderError.
 */
#include "game/core/state/StateManagerBase.h"

#include "game/core/state/StateLog.h"

namespace game {

void StateManagerBase::Inject(StateManagersRegistry& coreManager, framework::IDataLoaderProvider* dataProvider,
                              IStateProvider& /*stateProvider*/, IStateLog* log) {
    // The pointers are set before LoadData runs because GetLoader reads dataProvider_ and throws
    // while it is null.
    coreManager_ = &coreManager;
    dataProvider_ = dataProvider;
    log_ = log;
    LoadData();
    AfterLoad();
}

std::string StateManagerBase::MissingLoaderMessage(std::string_view loaderName) const {
    if (!dataProvider_) return "No data provider was given, so none contains " + std::string(loaderName) + ".";
    // A provider that is not a platform::Object has no type info to name it, so the interface name
    // stands in.
    const auto* object = dynamic_cast<const platform::Object*>(dataProvider_);
    const std::string provider = object ? std::string(object->GetTypeInfo().shortName) : "IDataLoaderProvider";
    return provider + " does not contain " + std::string(loaderName) + ".";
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
