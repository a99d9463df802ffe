/*
 * Gathers the type, saved data and component registrations of the game's features into three
 * ordered lists that the app runs at start. Each function adds a few core entries itself and hands
 * the rest to the features' own registration functions. The screens sit above this code, so they
 * supply function pointers through SetScreenRegistration, which the type and component lists call
 * at fixed places. That call has to come before the lists run, because a pointer is read only at
 * the moment its place is reached. The component list also installs the links between features
 * before it registers anything.
 */
#include "game/GameTypes.h"

#include "framework/example/ExampleApplication.h"

#include "game/core/CoreStateTypes.h"
#include "game/core/developer/DeveloperTypes.h"
#include "game/core/state/CloudModelWriter.h"
#include "game/actors/effects/EffectTypes.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/cloud/CloudComponents.h"
#include "services/notifications/PushComponents.h"

#include "framework/views/ViewComponents.h"

#include "framework/state/SavedDataType.h"
#include "game/actors/base/ActorTypes.h"
#include "game/actors/companions/CompanionTypes.h"
#include "game/building/BuildingTypes.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/core/manager/CurrencyDataModel.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/GameBootstrap.h"
#include "game/DeveloperToolLinks.h"
#include "game/HomeWaveLinks.h"
#include "game/HazardLinks.h"
#include "game/CharacterNightLightLinks.h"
#include "game/PlayerDeathLinks.h"
#include "game/BackgroundMusicLinks.h"
#include "game/TerminalLinks.h"
#include "ui/settings/LocalizationData.h"
#include "ui/settings/QualityPlayerData.h"
#include "game/core/GameControllersHost.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManagerRegistration.h"
#include "game/core/IApplicationEventHandler.h"
#include "game/core/ITickable.h"
#include "game/core/state/SaveController.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/crafting/CraftingRegistration.h"
#include "game/core/state/StateManagerBase.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/locations/LocationTypes.h"
#include "game/locations/hazards/HazardTypes.h"
#include "game/locations/popups/PopupTypes.h"
#include "game/locations/scene/LocationSceneTypes.h"
#include "game/actors/spawning/SpawningTypes.h"
#include "game/LootTypes.h"
#include "game/loot/mail/MailTypes.h"
#include "game/LootboxTypes.h"
#include "game/map/MapTypes.h"
#include "game/monetisation/MonetisationTypes.h"
#include "game/player/PlayerLifeTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/player/hud/PlayerHudTypes.h"
#include "game/player/PlayerSceneTypes.h"
#include "game/crafting/production/ProductionTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/audio/VolumeData.h"
#include "ui/general/UiTypes.h"

namespace game {
namespace {

// The static is built on the first call, so it can be set from any point of the start without
// regard to the order of global initialisation. Until then all three pointers are null, as the
// struct's defaults say.
ScreenRegistration& Screens() {
    static ScreenRegistration screens;
    return screens;
}

}  // namespace

// Copies the whole struct, so the caller's may go away afterwards. A second call replaces all
// three pointers and does not merge: passing a struct with only types set clears both component
// lists. Lists that have already run are not run again.
void SetScreenRegistration(const ScreenRegistration& screens) { Screens() = screens; }

// Covers more than scene components: events, interfaces and plain data are entered here too.
// RegisterTickableEvent, ITickable and CurrencyData, for instance, have a line here and none in
// RegisterGameComponents. A new type therefore needs a decision for each of the three lists.
void RegisterGameTypes(platform::TypeRegistry& registry) {
    RegisterCoreStateTypes(registry);
    RegisterDeveloperTypes(registry);
    registry.Register<DataPlayerPrefs>();
    registry.Register<ITickable>();
    registry.Register<RegisterTickableEvent>();
    registry.Register<UnregisterTickableEvent>();
    registry.Register<LoadingStageStartedEvent>();
    registry.Register<IApplicationEventHandler>();
    registry.Register<ApplicationEventHub>();
    registry.Register<SaveRequestedEvent>();
    registry.Register<BeforeSaveEvent>();
    registry.Register<RewardGrantEvent>();
    registry.Register<BeforeSaveHandler>();
    registry.Register<IStateManager>();
    registry.Register<StateManagerBase>();
    registry.Register<SaveToCloudPrefs>();
    registry.Register<GameCore>();
    registry.Register<SaveController>();
    registry.Register<GameControllersHost>();
    registry.Register<GameBootstrap>();
    registry.Register<CurrencyData>();
    registry.Register<CurrencyDataModel>();
    RegisterGameManagerTypes(registry);
    RegisterItemTypes(registry);
    RegisterCraftingTypes(registry);
    general::RegisterUiTypes(registry);
    // This place fixes where the screens' types fall: behind the UI types and ahead of
    // progression. Moving the line changes the order of registration for every build that sets the
    // pointer.
    if (Screens().types) Screens().types(registry);
    RegisterProgressionTypes(registry);
    RegisterMailTypes(registry);
    RegisterLootboxTypes(registry);
    RegisterMapTypes(registry);
    RegisterMonetisationTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterPlayerHudTypes(registry);
    RegisterPlayerSceneTypes(registry);
    RegisterProductionTypes(registry);
    RegisterLocationTypes(registry);
    RegisterLocationSceneTypes(registry);
    RegisterHazardTypes(registry);
    RegisterPopupTypes(registry);
    RegisterActorTypes(registry);
    RegisterCompanionTypes(registry);
    RegisterActorEffectTypes(registry);
    RegisterLootTypes(registry);
    RegisterSpawningTypes(registry);
    RegisterBuildingTypes(registry);
}

// Holds only what is written to the save. CurrencyData is entered here as well as in
// RegisterGameTypes, while its model, CurrencyDataModel, is entered only as a type. A new saved
// type left out here is not in the state manager's list, even if it is registered as a type.
void RegisterGameDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<DataPlayerPrefs>();
    dataTypes.Add<CurrencyData>();
    RegisterCoreStateDataTypes(dataTypes);
    dataTypes.Add<audio::VolumeData>();
    dataTypes.Add<settings::LocalizationData>();
    dataTypes.Add<settings::QualityPlayerData>();
    RegisterPlayerLifeDataTypes(dataTypes);
    RegisterMailDataTypes(dataTypes);
    RegisterLootboxDataTypes(dataTypes);
    RegisterCompanionDataTypes(dataTypes);
    RegisterMapDataTypes(dataTypes);
    RegisterProgressionDataTypes(dataTypes);
    RegisterMonetisationDataTypes(dataTypes);
}

void RegisterGameComponents() {
    // The links come first, so they are in place before a scene can create a component.
    // LinkPlayerDeath, LinkHomeWaves and LinkHazards hand over callbacks that look up their
    // singletons when called, so none of those objects has to exist yet.
    LinkPlayerDeath();
    LinkDeveloperTools();
    LinkHomeWaves();
    LinkCharacterNightLight();
    LinkHazards();
    LinkBackgroundMusic();
    LinkTerminal();
    platform::ComponentRegistry::Register<GameBootstrap>();
    platform::ComponentRegistry::Register<SaveToCloudPrefs>();
    platform::ComponentRegistry::Register<GameControllersHost>();
    platform::ComponentRegistry::Register<GameCore>();
    platform::ComponentRegistry::Register<SaveController>();
    platform::ComponentRegistry::Register<ApplicationEventHub>();
    RegisterGameManagerComponents();
    RegisterCoreStateComponents();
    RegisterDeveloperComponents();
    RegisterItemComponents();
    RegisterCraftingComponents();
    general::RegisterUiComponents();
    // Mirrors the place of the screens' types above: directly behind the UI components, ahead of
    // the view components.
    if (Screens().components) Screens().components();
    framework::RegisterViewComponents();
    framework::RegisterExampleComponents();
    RegisterProgressionComponents();
    RegisterMapComponents();
    RegisterMonetisationComponents();
    RegisterPlayerComponents();
    RegisterPlayerHudComponents();
    RegisterPlayerSceneComponents();
    RegisterProductionComponents();
    RegisterLocationComponents();
    RegisterLocationSceneComponents();
    RegisterHazardComponents();
    RegisterPopupComponents();
    RegisterActorComponents();
    RegisterCompanionComponents();
    RegisterActorEffectComponents();
    RegisterLootComponents();
    RegisterMailComponents();
    RegisterLootboxComponents();
    RegisterSpawningComponents();
    RegisterBuildingComponents();
    services::RegisterCloudComponents();
    services::RegisterPushComponents();
    services::RegisterAnalyticsComponents();
    platform::ComponentRegistry::Register<CloudModelWriter>();
    // Has its own pointer, apart from components, so that these entries can follow the cloud, push
    // and analytics components and CloudModelWriter.
    if (Screens().startupComponents) Screens().startupComponents();
}

} // namespace game
