#pragma once
// Fixtures of the game-core tests: a headless engine with the run's PrefsStore
// tables bound, and optionally a framework core with the real saved-data
// machinery (state manager over the preferences JSON serializer) and a
// controller host carrying the game core and the save controller.

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/SavedDataType.h"
#include "framework/state/StateManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/GameTypes.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {

// The engine with PrefsStore tables of its own.
class PrefsWorld : public platform::testing::TestWorld {
protected:
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
};

// A framework core whose first hook creates the state manager the game uses.
class TestCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(TestCore)
protected:
    void InitializeProviders() override {
        auto types = std::make_shared<framework::SavedDataTypes>();
        game::RegisterGameDataTypes(*types);
        SetStateManager(std::make_unique<framework::StateManager>(
            *GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
    }
    void StartApplication() override {}
    void OnInitialized() override {}
};
HF_TYPE(TestCore, "Tests.Game.TestCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

// PrefsWorld with a running TestCore.
class CoreWorld : public PrefsWorld {
protected:
    CoreWorld() { coreObject.AddComponent<TestCore>(); }

    framework::ArchitectureCore& Core() { return *framework::ArchitectureCore::Instance(); }
    framework::EventManager& Bus() { return *Core().GetEventManager(); }

    // A game manager with its progress sections, driven by its own host.
    game::GameManager* StartGameManager() {
        auto& go = platform::GameObject::Create("GameManager");
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        go.AddComponent<game::GameManager>();
        // The shipped game manager carries the named-event registry, as here.
        go.AddComponent<game::NamedEventRegistry>();
        go.AddComponent<game::ApplicationEventHub>();
        go.SetActive(true);
        Step();
        return game::GameManager::Instance();
    }

    platform::GameObject& coreObject = platform::GameObject::Create("Core");
};

} // namespace gametest
