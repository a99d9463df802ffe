#pragma once
// The game core's state managers: plain objects that each own one state record,
// created, injected and initialised by the StateManagersRegistry.
//
// A manager kind derives from StateManagerBase (or SavedStateManager<TState>),
// declares itself with HF_TYPE (its .priority orders it: higher first) and is
// listed in the registry's settings. Injection loads the manager's data and
// state; Init runs once every manager has been injected, so a manager may use
// any other manager's state in InternalInit, but in its injection only the state
// of managers earlier in the order.

#include <string_view>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IStateLog;
class IStateProvider;
class StateManagersRegistry;

class IStateManager {
public:
    virtual ~IStateManager() = default;
    virtual void Inject(StateManagersRegistry& coreManager, IStateProvider& stateProvider, IStateLog* log) = 0;
    virtual void Init() = 0;
};
HF_TYPE(IStateManager, "Survival.CoreLogic.IStateManager", HF_NO_BASES, .module = "Game")

class StateManagerBase : public platform::Object, public IStateManager {
    HF_TYPE_BODY(StateManagerBase)
public:
    void Inject(StateManagersRegistry& coreManager, IStateProvider& stateProvider, IStateLog* log) override;
    void Init() final { InternalInit(); }

protected:
    StateManagerBase() = default;

    StateManagersRegistry* CoreManager() const { return coreManager_; }

    virtual void AfterLoad() {}
    virtual void InternalInit() {}
    virtual void LoadData() = 0;

    // Forward to the log when one is set.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    StateManagersRegistry* coreManager_ = nullptr;
    IStateLog* log_ = nullptr;
};
HF_TYPE(StateManagerBase, "Survival.CoreLogic.StateManagerBase", HF_BASES(platform::Object, IStateManager),
        .module = "Game")

} // namespace game
