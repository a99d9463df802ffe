#include "game/core/GameCore.h"

#include <algorithm>
#include <clocale>
#include <exception>
#include <locale>
#include <string>

#include "framework/config/IConfigData.h"
#include "framework/events/EventManager.h"
#include "framework/state/SavedDataType.h"
#include "game/core/ITickable.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/core/migration/MigrationManager.h"
#include "game/core/state/HomeLocationManager.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/TutorialManager.h"
#include "platform/runtime/Log.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "framework/core/ArchitectureCore.h"
#include "game/core/GameRoot.h"
#include "platform/engine/Engine.h"

namespace game {

GameCore::GameCore() : managerTypes_(GameStateManagerTypes()) {}

GameCore::~GameCore() {
    chestHunting_.reset();
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<GameCore>() == this) {
            engine->SetInstance<GameCore>(nullptr);
            engine->SetInstance<events::IHudEventBus>(nullptr);
        }
    if (MigratableValuesStore::Current() == &migratableValues_) MigratableValuesStore::SetCurrent(nullptr);
}

TutorialManager* GameCore::GetTutorialManager() const { return FindManager<TutorialManager>(); }
HomeLocationManager* GameCore::GetHomeLocationManager() const { return FindManager<HomeLocationManager>(); }

GameCore* GameCore::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<GameCore>() : nullptr;
}

void GameCore::BecomeInstance() {
    // The first live core stays the instance; it is replaced only once it is gone.
    if (Instance()) return;
    platform::Engine::Current().SetInstance<GameCore>(this);
    platform::Engine::Current().SetInstance<events::IHudEventBus>(this);
}

void GameCore::OnCreated() { BecomeInstance(); }


void GameCore::Inject() {
    BecomeInstance();
    // Numbers and dates are parsed and written with invariant rules whatever the
    // device language; the game's own text code never consults the locale, this
    // covers libraries that do.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    std::locale::global(std::locale::classic());

    // The keyed tables are scene models of the composition root's model manager.
    framework::ModelManager* models = nullptr;
    if (auto* root = GameRoot::Current()) models = root->Core().GetModelManager();
    dataLoader_ = MakeConfigDataLoader(models);
    // The stored data is brought up to this version before any manager reads it.
    if (!MigratableValuesStore::Current()) MigratableValuesStore::SetCurrent(&migratableValues_);
    try {
        MigrationManager(migratableValues_).Migrate();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(MigrationManager::kTag) + "The migration did not run: " + error.what());
    }
    stateProvider_ = std::make_unique<StateProvider>();
    stateLog_ = std::make_unique<StateLog>();
    coreManager_ = MakeRegistry();
}

std::unique_ptr<StateManagersRegistry> GameCore::MakeRegistry() {
    StateManagersSettings settings;
    settings.ManagerTypes = managerTypes_;
    settings.DataProvider = dataLoader_.get();
    settings.StateProvider = stateProvider_.get();
    settings.Log = stateLog_.get();
    return std::make_unique<StateManagersRegistry>(settings, GetEventManager(), &time_, GetControllersManager());
}

bool GameCore::OnStoredDataRestored(std::span<const framework::SavedDataType* const> restored) {
    const bool prefs = std::any_of(restored.begin(), restored.end(), [](const framework::SavedDataType* type) {
        return &type->Type() == &platform::TypeOf<DataPlayerPrefs>();
    });
    if (!prefs) return true;
    if (!SaveToCloudPrefs::ReloadStoredSnapshot()) return false;
    // Not initialised yet: the managers read the reloaded tables when they are.
    if (!coreManager_ || !managersInitialized_) return true;
    std::unique_ptr<StateManagersRegistry> fresh = MakeRegistry();
    // The old managers go before the new ones start: none may answer what those publish.
    chestHunting_.reset();
    coreManager_ = std::move(fresh);
    coreManager_->Initialize();
    chestHunting_ = MakeChestHuntingManager(*this);
    return true;
}

void GameCore::Subscribe() {
    framework::EventManager* bus = GetEventManager();
    bus->Subscribe<RegisterTickableEvent>(this, &GameCore::OnRegisterTickable);
    bus->Subscribe<UnregisterTickableEvent>(this, &GameCore::OnUnregisterTickable);
}

void GameCore::Initialize() {
    framework::EventManager* bus = GetEventManager();
    bus->Publish(LoadingStageStartedEvent(LoadingStage::RequestTime));
    bus->Publish(LoadingStageStartedEvent(LoadingStage::Settings_Init));
    coreManager_->Initialize();
    managersInitialized_ = true;
    chestHunting_ = MakeChestHuntingManager(*this);
}

void GameCore::OnDisabled() {
    // The routine belongs to this component; the list keeps its entries.
    if (tickRoutine_.IsRunning()) StopRoutine(tickRoutine_);
    tickRoutine_ = {};
}

void GameCore::OnRegisterTickable(const RegisterTickableEvent& event) {
    if (!event.tickable) return;
    tickables_.Add(*event.tickable);
    if (!tickRoutine_.IsRunning()) tickRoutine_ = StartRoutine(TickRoutine());
}

void GameCore::OnUnregisterTickable(const UnregisterTickableEvent& event) {
    if (!event.tickable) return;
    tickables_.Remove(*event.tickable);
    if (tickables_.Empty() && tickRoutine_.IsRunning()) {
        StopRoutine(tickRoutine_);
        tickRoutine_ = {};
    }
}

platform::Routine GameCore::TickRoutine() {
    co_await platform::NextFrame();
    for (;;) {
        tickables_.TickAll(time_.Now());
        co_await platform::NextFrame();
    }
}

} // namespace game
