#pragma once
// The game's composition root: the one scene component, in the boot scene,
// that starts everything. It is the game's framework core, so it wakes before
// every other component of its scene, survives scene loads and lives for the
// whole run.
//
// When it wakes it switches the debug log off (release builds), binds the run's
// PrefsStore tables, fills its type registry, and runs the core's start-up:
// - InitializeProviders: the state manager over the preferences JSON serializer,
//   then at once the stored PrefsStore snapshot into the tables (so the game
//   core and its state managers read the saved state whatever order the scene's
//   objects are created in), then the balance injector over the configured
//   balance provider or else the packaged one;
// - StartApplication: the services manager over the service settings file,
//   the service controllers, a check that the cloud-save and sign-in services
//   run over the game services' behaviours (it logs a mismatch and changes
//   nothing), then the services' initialisation one by one
//   across frames (retrying a failed necessary service); nothing awaits it and
//   the root does nothing after it;
// - OnInitialized: nothing.
//
// Scene fields: "serviceSettings" (a path in the content folder, default
// "settings/services.json"; empty: no services) and "serviceControllersSettings"
// (a path in the content folder; empty: none).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "game/core/GameRoot.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class IController;
class SavedDataTypes;
class BalanceTypes;
class IBalanceProvider;
class BalanceAssetProvider;
} // namespace framework

namespace services {
class ServicesManager;
class ServiceSettingsCollection;
class ServiceControllersSettings;
} // namespace services

namespace game {

class GameBootstrap : public framework::ArchitectureCore {
    HF_TYPE_BODY(GameBootstrap)
public:
    GameBootstrap();
    ~GameBootstrap() override;

    // The root, or null before its creation step has finished.
    static GameBootstrap* Instance();

    services::ServicesManager* Services() const { return services_.get(); }
    void SetServices(std::unique_ptr<services::ServicesManager> servicesManager);

    // Every type of the libraries, by name (services are found through it).
    const platform::TypeRegistry& Types() const { return types_; }
    const framework::SavedDataTypes& DataTypes() const { return *dataTypes_; }
    // The provider the balance injector reads its tables from.
    framework::IBalanceProvider* BalanceProvider() const;
    // The services' initialisation: done once every necessary service is out
    // of Failed.
    bool StartupDone() const { return startup_.Valid() && startup_.IsCompleted(); }

    // A balance provider set before the root wakes is used instead of the
    // packaged one (tests, tools). The root does not own it.
    static void SetBalanceProviderOverride(framework::IBalanceProvider* provider);
    // Whether the root switches the debug log off when it wakes; on by default
    // in release builds. The app turns it off when the player asks for a log level.
    static void SetSilencesDebugLog(bool silence);
    // A service settings file (in the content folder, or an absolute path) used
    // instead of the scene's serviceSettings; nullopt goes back to the scene's.
    static void SetServiceSettingsOverride(std::optional<std::string> path);

    std::string serviceSettings = "settings/services.json";
    std::string serviceControllersSettings;

protected:
    void OnCreated() override;
    void InitializeProviders() override;
    void StartApplication() override;
    void OnInitialized() override {}
    void OnDestroy() override;

private:
    void SwitchDebugLogOff();
    platform::Task<void> RunServices();

    // Binds this root for the subsystems below it, as long as it is Instance().
    GameRoot root_{*this};
    PrefsTables tables_;
    std::optional<PrefsStore::ScopedBinding> tablesBinding_;
    platform::TypeRegistry types_;
    std::shared_ptr<framework::SavedDataTypes> dataTypes_;
    std::shared_ptr<framework::BalanceTypes> balanceTypes_;
    std::unique_ptr<framework::BalanceAssetProvider> balanceProvider_;
    std::unique_ptr<services::ServiceSettingsCollection> settings_;
    std::unique_ptr<services::ServiceControllersSettings> controllersSettings_;
    std::unique_ptr<services::ServicesManager> services_;
    std::vector<std::unique_ptr<framework::IController>> serviceControllers_;
    platform::Task<void> startup_;
};

HF_TYPE(GameBootstrap, "Scripts.GameBootstrap", HF_BASES(framework::ArchitectureCore), .module = "Game",
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)
HF_RECORD(GameBootstrap, serviceSettings, serviceControllersSettings)

} // namespace game
