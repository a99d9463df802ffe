#pragma once
// The game's root controller: prepares invariant number formats, builds the
// registry of state managers, exposes the bus and the clock through one single
// instance, and runs the tick loop.
//
// Steps (driven by a controller host): injection sets the invariant formats,
// migrates the stored data (MigrationManager, before any manager reads it) and
// builds the registry, with the configuration loaders the composition root serves as the managers' data provider; subscription starts listening for RegisterTickableEvent
// and UnregisterTickableEvent; initialisation publishes the start-up stages
// RequestTime and Settings_Init and then injects and initialises every state
// manager. The stored PrefsStore snapshot is loaded by the composition root
// before any of this, so the managers read the saved state.
//
// Tick loop: the first registration starts a routine on this component whose
// first step only waits a frame; from then on, every frame, each tickable gets
// Tick with one reading of the game clock, in joining order (TickableList gives
// the rules for joins, leaves and failures during a pass). When the last
// tickable leaves the routine stops; the next registration starts a new one.
//
// After a cloud restore replaced the stored PrefsStore snapshot, the core
// reloads the tables from it and builds its state managers afresh (once they
// were initialised), so the live state, and every later save, is the restored one.

#include <memory>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/core/GameClock.h"
#include "game/core/TickableList.h"
#include "game/core/migration/MigratableValuesStore.h"
#include "game/core/state/StateManagersRegistry.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/ICloudRestoreHandler.h"
#include "ui/events/IHudEventBus.h"

namespace framework {
class IDataLoaderProvider;
class ModelManager;
} // namespace framework

namespace game {

class ChestHuntingManager;
class HomeLocationManager;
class NextDayManager;
class IStateLog;
class IStateProvider;
class TutorialManager;
struct RegisterTickableEvent;
struct UnregisterTickableEvent;

class GameCore : public framework::SceneController<framework::EmptyModel>,
                 public services::ICloudRestoreHandler,
                 public events::IHudEventBus {
    HF_TYPE_BODY(GameCore)
public:
    GameCore();
    ~GameCore() override;

    // The live game core, or null.
    static GameCore* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    // The state managers have run their initialisation (quests built, stores read).
    bool ManagersInitialized() const { return managersInitialized_; }

    // The state manager kinds the registry creates; the game's own list unless
    // set before injection.
    void SetStateManagerTypes(std::vector<const platform::TypeInfo*> types) { managerTypes_ = std::move(types); }

    StateManagersRegistry* CoreManager() const { return coreManager_.get(); }
    // The registry's first manager that is a T (the story quests, the task
    // store, ...); null before injection or when the registry lists none.
    template <class T>
    T* FindManager() const {
        if (!coreManager_) return nullptr;
        for (StateManagerBase* manager : coreManager_->Managers())
            if (auto* typed = dynamic_cast<T*>(manager)) return typed;
        return nullptr;
    }
    // The tutorial and home-location managers; null while the registry has none.
    TutorialManager* GetTutorialManager() const;
    HomeLocationManager* GetHomeLocationManager() const;
    NextDayManager* GetNextDayManager() const;
    [[deprecated("use the bus the controllers manager gives")]] framework::EventManager* GameEvent() const {
        return GetEventManager();
    }
    framework::EventManager* Bus() const { return GetEventManager(); }
    // The HUD controls publish on the live core's bus.
    framework::EventManager* HudBus() const override { return Bus(); }
    const GameClock& Time() const { return time_; }
    // The chest hunting, made once the state managers are initialised; null before.
    ChestHuntingManager* GetChestHuntingManager() const { return chestHunting_.get(); }

    const TickableList& Tickables() const { return tickables_; }
    bool IsTicking() const { return tickRoutine_.IsRunning(); }

    void Inject() override;
    void Subscribe() override;
    void Initialize() override;

    // Restored preferences: the tables reloaded (false, nothing changed, when
    // they cannot be), then the state managers rebuilt. Other types: nothing.
    bool OnStoredDataRestored(std::span<const framework::SavedDataType* const> restored) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void BecomeInstance();
    void OnRegisterTickable(const RegisterTickableEvent& event);
    void OnUnregisterTickable(const UnregisterTickableEvent& event);
    platform::Routine TickRoutine();
    std::unique_ptr<StateManagersRegistry> MakeRegistry();

    GameClock time_;
    TickableList tickables_;
    // The run's migratable values, current while this core lives.
    MigratableValuesStore migratableValues_;
    platform::RoutineHandle tickRoutine_;
    std::vector<const platform::TypeInfo*> managerTypes_;
    std::unique_ptr<framework::IDataLoaderProvider> dataLoader_;
    std::unique_ptr<IStateProvider> stateProvider_;
    std::unique_ptr<IStateLog> stateLog_;
    std::unique_ptr<StateManagersRegistry> coreManager_;
    bool managersInitialized_ = false;
    // Made by the composition root (its type lives in a later folder); it goes
    // before the state managers, whose task factory its missions use.
    std::shared_ptr<ChestHuntingManager> chestHunting_;
};

HF_TYPE(GameCore, "Survival.CoreLogic.GameCore",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

// What the core takes from the features above it; the composition root
// (game/CoreFeatures.cpp) serves both.
// The state manager kinds of the game, in declaration order.
std::vector<const platform::TypeInfo*> GameStateManagerTypes();
// The configuration loaders the state managers ask for, over the run's model
// registry (null: every table reads as empty).
std::unique_ptr<framework::IDataLoaderProvider> MakeConfigDataLoader(framework::ModelManager* models);
// The chest hunting over the packaged document and the task store's factory,
// initialised; null without a task store.
std::shared_ptr<ChestHuntingManager> MakeChestHuntingManager(GameCore& core);

} // namespace game
