/*
 * Creates the listed managers, then takes them through two passes: injection for all, then Init
 * for those whose injection did not throw. The same manager pointers sit in three containers:
 * owned_ holds their lifetime, byKind_ answers lookups, and ordered_ gives the order of both
 * passes. Errors in the settings throw out of the constructor, while a std::exception from a
 * manager in Initialize is logged and the loop goes on.
 */
#include "game/core/state/StateManagersRegistry.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/runtime/Log.h"

namespace game {

StateManagersRegistry::StateManagersRegistry(const StateManagersSettings& settings, framework::EventManager* gameEvent,
                                             const GameClock* time, framework::ControllersManager* controllersManager)
    : dataProvider_(settings.DataProvider),
      stateProvider_(settings.StateProvider),
      log_(settings.Log),
      gameEvent_(gameEvent),
      time_(time),
      controllersManager_(controllersManager) {
    if (!stateProvider_) throw platform::ArgumentError("[StateManagersRegistry] No state provider is set");
    for (const platform::TypeInfo* kind : settings.ManagerTypes) {
        if (byKind_.count(kind))
            throw platform::ArgumentError("[StateManagersRegistry] The state manager " + std::string(kind->fullName) +
                                          " is listed twice");
        std::unique_ptr<platform::Object> created = kind->Create();
        auto* manager = dynamic_cast<StateManagerBase*>(created.get());
        if (!manager)
            throw platform::ArgumentError("[StateManagersRegistry] " + std::string(kind->fullName) +
                                          " cannot be made as a state manager");
        // Until the cast has succeeded created still owns the object, so the throw above destroys
        // one of the wrong type.
        created.release();
        owned_.emplace_back(manager);
        byKind_[kind] = manager;
        ordered_.push_back(manager);
    }
    // Listed kinds A, B, C with priorities 0, 1, 0 end up as B, A, C.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const StateManagerBase* a, const StateManagerBase* b) {
        return a->GetTypeInfo().priority > b->GetTypeInfo().priority;
    });
}

StateManagersRegistry::~StateManagersRegistry() = default;

IStateManager& StateManagersRegistry::GetManager(const platform::TypeInfo& kind) const {
    // The key is the address of the TypeInfo, so asking for a base kind does not find a manager
    // listed under a derived one.
    auto it = byKind_.find(&kind);
    if (it == byKind_.end())
        throw platform::KeyNotFoundError("[StateManagersRegistry] The state manager " + std::string(kind.fullName) +
                                         " is not registered");
    return *it->second;
}

void StateManagersRegistry::Initialize() {
    std::unordered_set<const StateManagerBase*> failed;
    for (StateManagerBase* manager : ordered_) {
        try {
            manager->Inject(*this, dataProvider_, *stateProvider_, log_);
        } catch (const std::exception& error) {
            // A failed manager only misses the second pass. It stays in byKind_, so GetManager
            // still returns it with whatever its injection had set.
            failed.insert(manager);
            platform::Log::Error("[StateManagersRegistry] " + std::string(manager->GetTypeInfo().fullName) +
                                 " failed to load: " + error.what());
        }
    }
    for (StateManagerBase* manager : ordered_) {
        if (failed.count(manager)) continue;
        try {
            manager->Init();
        } catch (const std::exception& error) {
            platform::Log::Error("[StateManagersRegistry] " + std::string(manager->GetTypeInfo().fullName) +
                                 " failed to start: " + error.what());
        }
    }
}

} // namespace game
