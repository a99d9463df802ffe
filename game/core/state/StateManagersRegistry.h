#pragma once
// The registry of the game core's state managers: creates one manager of every
// kind its settings list, orders them by priority (higher first; equal
// priorities keep the listed order), injects them all and then initialises
// them all.
//
// A manager that fails to inject or to initialise is logged with its kind and
// the others still start; one whose injection failed is not initialised.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/state/StateManagerBase.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class ControllersManager;
class EventManager;
class IDataLoaderProvider;
}

namespace game {

class GameClock;
class IStateLog;
class IStateProvider;

struct StateManagersSettings {
    // The manager kinds, in declaration order; each must be creatable and a
    // StateManagerBase.
    std::vector<const platform::TypeInfo*> ManagerTypes;
    // Where the managers find their configuration loaders (may be null: a
    // manager that asks for a loader then fails with MissingLoaderError).
    framework::IDataLoaderProvider* DataProvider = nullptr;
    IStateProvider* StateProvider = nullptr;
    IStateLog* Log = nullptr;
};

class StateManagersRegistry {
public:
    // Throws ArgumentError for a kind listed twice or one that cannot be made as
    // a state manager.
    StateManagersRegistry(const StateManagersSettings& settings, framework::EventManager* gameEvent,
                          const GameClock* time, framework::ControllersManager* controllersManager);
    ~StateManagersRegistry();
    StateManagersRegistry(const StateManagersRegistry&) = delete;
    StateManagersRegistry& operator=(const StateManagersRegistry&) = delete;

    // Injects every manager, then initialises every manager, in order.
    void Initialize();
    void Inject() {}

    // The manager of kind T; KeyNotFoundError when none is registered.
    template <class T>
    T& GetManager() const {
        return dynamic_cast<T&>(GetManager(platform::TypeOf<T>()));
    }
    IStateManager& GetManager(const platform::TypeInfo& kind) const;

    // The managers in initialisation order.
    const std::vector<StateManagerBase*>& Managers() const { return ordered_; }

    framework::EventManager* GameEvent() const { return gameEvent_; }
    framework::ControllersManager* ControllersManager() const { return controllersManager_; }
    const GameClock* Time() const { return time_; }
    IStateProvider* StateProvider() const { return stateProvider_; }
    framework::IDataLoaderProvider* DataProvider() const { return dataProvider_; }

private:
    std::vector<std::unique_ptr<StateManagerBase>> owned_;
    std::unordered_map<const platform::TypeInfo*, StateManagerBase*> byKind_;
    std::vector<StateManagerBase*> ordered_;
    framework::IDataLoaderProvider* dataProvider_;
    IStateProvider* stateProvider_;
    IStateLog* log_;
    framework::EventManager* gameEvent_;
    const GameClock* time_;
    framework::ControllersManager* controllersManager_;
};

} // namespace game
