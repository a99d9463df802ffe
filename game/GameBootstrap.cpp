#include "game/GameBootstrap.h"

#include "game/actors/spawning/SpawningTypes.h"
#include "game/player/PlayerLifeTypes.h"

#include <filesystem>  // before the balance headers, which use it
#include <fstream>
#include <sstream>

#include "framework/FrameworkTypes.h"
#include "framework/balance/BalanceAssetProvider.h"
#include "game/progression/ProgressionTypes.h"
#include "framework/balance/BalanceInjector.h"
#include "framework/balance/BalanceRowType.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/IController.h"
#include "framework/example/ExampleConfig.h"
#include "framework/models/ModelManager.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/SavedDataType.h"
#include "framework/state/StateManager.h"
#include "game/GameTypes.h"
#include "game/ServiceBehaviourCheck.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "game/crafting/CraftingRegistration.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/locations/noise/NoiseConstructionConfig.h"
#include "game/map/MapTypes.h"
#include "game/monetisation/MonetisationTypes.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/controllers/ServiceControllersInjector.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/SmartPath.h"
#include "services/core/ServicesManager.h"

namespace game {

namespace {

framework::IBalanceProvider* gBalanceOverride = nullptr;
std::optional<std::string> gServiceSettingsOverride;
#ifdef NDEBUG
bool gSilenceDebugLog = true;
#else
bool gSilenceDebugLog = false;
#endif

std::optional<std::string> ReadContentText(const std::string& relative) {
    const auto path = platform::Engine::Current().Options().contentDir / relative;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void GameBootstrap::SetBalanceProviderOverride(framework::IBalanceProvider* provider) { gBalanceOverride = provider; }
void GameBootstrap::SetSilencesDebugLog(bool silence) { gSilenceDebugLog = silence; }
void GameBootstrap::SetServiceSettingsOverride(std::optional<std::string> path) {
    gServiceSettingsOverride = std::move(path);
}

GameBootstrap::GameBootstrap() = default;

GameBootstrap::~GameBootstrap() {
    // The framework's registry does not own the service controllers; they leave it before they die.
    if (framework::ControllersManager* controllers = GetControllersManager())
        for (auto& controller : serviceControllers_)
            if (controller && controllers->IsRegistered(*controller)) controllers->Remove(*controller);
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<GameBootstrap>() == this) engine->SetInstance<GameBootstrap>(nullptr);
}

GameBootstrap* GameBootstrap::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<GameBootstrap>() : nullptr;
}

framework::IBalanceProvider* GameBootstrap::BalanceProvider() const {
    framework::BalanceInjector* injector = GetBalanceInjector();
    return injector ? injector->Provider() : nullptr;
}

void GameBootstrap::SetServices(std::unique_ptr<services::ServicesManager> servicesManager) {
    services_ = std::move(servicesManager);
}

void GameBootstrap::SwitchDebugLogOff() {
    if (gSilenceDebugLog) platform::Log::SetEnabled(false);
}

void GameBootstrap::OnCreated() {
    SwitchDebugLogOff();
    if (!PrefsStore::Tables()) tablesBinding_.emplace(tables_);
    framework::RegisterFrameworkTypes(types_);
    services::RegisterServicesTypes(types_);
    RegisterGameTypes(types_);
    // Path templates may name any class of the program; asked at each look-up, so
    // no registry outlives its bootstrap.
    services::SmartPath::SetKnownTypes([](std::string_view className) {
        const GameBootstrap* bootstrap = Instance();
        return bootstrap && bootstrap->Types().FindFull(className) != nullptr;
    });
    framework::ArchitectureCore::OnCreated();
    platform::Engine::Current().SetInstance<GameBootstrap>(this);
    root_.Bind();
    SwitchDebugLogOff();
}

void GameBootstrap::OnDestroy() {
    if (Instance() == this) platform::Engine::Current().SetInstance<GameBootstrap>(nullptr);
    root_.Unbind();
    framework::ArchitectureCore::OnDestroy();
}

void GameBootstrap::InitializeProviders() {
    framework::ArchitectureCore::InitializeProviders();
    dataTypes_ = std::make_shared<framework::SavedDataTypes>();
    RegisterGameDataTypes(*dataTypes_);
    SetStateManager(std::make_unique<framework::StateManager>(
        *GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), dataTypes_));
    // Before any scene component reads PrefsStore: the game core is injected
    // while this scene's other objects wake, and the holder may wake after it.
    SaveToCloudPrefs::LoadStoredSnapshot();

    balanceTypes_ = std::make_shared<framework::BalanceTypes>();
    RegisterItemBalanceTypes(*balanceTypes_);
    RegisterConstantsBalanceTypes(*balanceTypes_);
    RegisterCoreStateBalanceTypes(*balanceTypes_);
    RegisterCraftingBalanceTypes(*balanceTypes_);
    RegisterProgressionBalanceTypes(*balanceTypes_);
    RegisterMapBalanceTypes(*balanceTypes_);
    RegisterMonetisationBalanceTypes(*balanceTypes_);
    RegisterSpawningBalanceTypes(*balanceTypes_);
    RegisterPlayerLifeBalanceTypes(*balanceTypes_);
    RegisterNoiseBalanceTypes(*balanceTypes_);
    services::RegisterAnalyticsBalanceTypes(*balanceTypes_);
    // The framework's example table ships in the same folder: a model that takes
    // a table makes the provider resolve every file, and an unknown one logs.
    balanceTypes_->Add<framework::ExampleConfig>();
    framework::IBalanceProvider* provider = gBalanceOverride;
    if (!provider) {
        // The packaged tables: one JSON array per row type in the content's balance folder.
        balanceProvider_ = std::make_unique<framework::BalanceAssetProvider>();
        balanceProvider_->SetTypes(balanceTypes_);
        balanceProvider_->AddFolder(platform::Engine::Current().Options().contentDir / "balance", "balance");
        provider = balanceProvider_.get();
    }
    SetBalanceInjector(std::make_unique<framework::BalanceInjector>(*GetModelManager(), provider, balanceTypes_));
}

void GameBootstrap::StartApplication() { startup_ = RunServices(); }

platform::Task<void> GameBootstrap::RunServices() {
    static const services::ConcreteSettingsTypes settingsTypes = services::ConcreteSettingsTypes::Builtin();
    const std::string& settingsFile = gServiceSettingsOverride ? *gServiceSettingsOverride : serviceSettings;
    if (!settingsFile.empty()) {
        const auto path = platform::Engine::Current().Options().contentDir / settingsFile;
        settings_ = std::make_unique<services::ServiceSettingsCollection>(
            services::ServiceSettingsReader(types_, settingsTypes).ReadFile(path));
    } else {
        settings_ = std::make_unique<services::ServiceSettingsCollection>(&types_);  // no services
    }
    services_ = std::make_unique<services::ServicesManager>(settings_.get());

    if (!serviceControllersSettings.empty()) {
        if (auto text = ReadContentText(serviceControllersSettings))
            controllersSettings_ = std::make_unique<services::ServiceControllersSettings>(
                services::ServiceControllersSettings::Read(types_, *text));
        else
            platform::Log::Error("[GameBootstrap] Cannot read the service controllers settings '" +
                                 serviceControllersSettings + "'");
    }
    if (!controllersSettings_) controllersSettings_ = std::make_unique<services::ServiceControllersSettings>(types_);
    services::ServiceControllersInjector injector(controllersSettings_.get(), *GetControllersManager());
    serviceControllers_ = injector.InjectServices(services_->BuildServices());
    // Only logs: a build whose settings give the services other behaviours still
    // starts. A root told to run without services has nothing to check.
    if (!settingsFile.empty())
        ServiceBehaviourCheck::Run(*services_, types_, ServiceBehaviourCheck::GameExpectations());

    co_await services_->InitializeServices();
}

} // namespace game
