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

//
// A manager reaches its configuration through the data provider it is given:
// GetLoader<T>() is the provider's loader of kind T (a kind declared with
// HF_TYPE), or a MissingLoaderError naming both.

#include <string>
#include <string_view>

#include "framework/config/IConfigData.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IStateLog;
class IStateProvider;
class StateManagersRegistry;

// The data provider has no loader of the kind a manager asked for. The message
// is the provider kind's name + " does not contain " + the loader kind's name + ".".
class MissingLoaderError : public platform::Error {
public:
    using Error::Error;
};

class IStateManager {
public:
    virtual ~IStateManager() = default;
    virtual void Inject(StateManagersRegistry& coreManager, framework::IDataLoaderProvider* dataProvider,
                        IStateProvider& stateProvider, IStateLog* log) = 0;
    virtual void Init() = 0;
};
HF_TYPE(IStateManager, "Survival.CoreLogic.IStateManager", HF_NO_BASES, .module = "Game")

class StateManagerBase : public platform::Object, public IStateManager {
    HF_TYPE_BODY(StateManagerBase)
public:
    void Inject(StateManagersRegistry& coreManager, framework::IDataLoaderProvider* dataProvider,
                IStateProvider& stateProvider, IStateLog* log) override;
    void Init() final { InternalInit(); }

protected:
    StateManagerBase() = default;

    StateManagersRegistry* CoreManager() const { return coreManager_; }
    framework::IDataLoaderProvider* DataProvider() const { return dataProvider_; }

    // The data provider's loader of kind TLoader; MissingLoaderError without one.
    template <class TLoader>
    TLoader& GetLoader() const {
        TLoader* loader = nullptr;
        if (dataProvider_ && dataProvider_->TryGetDataLoader(loader)) return *loader;
        throw MissingLoaderError(MissingLoaderMessage(platform::TypeOf<TLoader>().shortName));
    }

    virtual void AfterLoad() {}
    virtual void InternalInit() {}
    virtual void LoadData() = 0;

    // Forward to the log when one is set.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    std::string MissingLoaderMessage(std::string_view loaderName) const;

    StateManagersRegistry* coreManager_ = nullptr;
    framework::IDataLoaderProvider* dataProvider_ = nullptr;
    IStateLog* log_ = nullptr;
};
HF_TYPE(StateManagerBase, "Survival.CoreLogic.StateManagerBase", HF_BASES(platform::Object, IStateManager),
        .module = "Game")

} // namespace game
