#include "game/map/description/DescriptionLocationsModel.h"
#include "game/map/description/DescriptorLocationsController.h"
#include "game/map/MapTypes.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/map/locations/LocationConditionsController.h"
#include "game/map/locations/LocationsAssetsCollection.h"
#include "game/map/locations/LocationsConditionModel.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/locations/NeighboursNamesAssetsCollection.h"
#include "game/map/scenes/LoadingFadeUIController.h"
#include "game/map/scenes/RandomImageBehaviour.h"
#include "game/map/scenes/SceneLoadingUIController.h"
#include "platform/ui/widgets/Image.h"
#include "game/map/scenes/LocationLoaderController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "game/map/locations/EventLocationController.h"
#include "game/map/locations/LocationEvents.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/travel/LocationLoadingController.h"
#include "game/map/travel/MapEnterController.h"
#include "game/map/travel/MapMoveController.h"
#include "game/map/travel/PathController.h"
#include "game/map/travel/TravelEvents.h"
#include "game/map/waves/LocationWaveController.h"
#include "game/map/waves/RaidersController.h"
#include "game/map/waves/WaveEvents.h"
#include "game/map/world/MapController.h"
#include "game/map/world/MapEvents.h"
#include "game/map/fog/DebugFogController.h"
#include "game/map/fog/EffectBase.h"
#include "game/map/fog/FogOfWarPE2D.h"
#include "game/map/fog/FogWndController.h"
#include "game/map/fog/Spot.h"
#include "game/map/view/NewYearDecoration.h"
#include "game/map/view/CameraMoverTest.h"
#include "game/map/view/CloudPE.h"
#include "game/map/view/DrawTest.h"
#include "game/map/help/LevelStarsDisplay.h"
#include "game/map/help/MapHelpIndicators.h"
#include "game/map/help/MapPlayerFocus.h"
#include "game/map/help/MapPointSelector.h"
#include "game/map/help/MapScreenMarkers.h"
#include "game/map/view/MapEdgesPE.h"
#include "game/map/view/MaterialBlendTest.h"
#include "platform/engine/Camera.h"
#include "game/map/popups/BuyEnergyController.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/map/popups/GlobalMapInterfaceController.h"
#include "game/map/popups/NeighborAttackController.h"
#include "game/map/popups/LocationAnalyticsController.h"
#include "game/map/popups/MapDieController.h"
#include "game/map/popups/SupportWindowController.h"
#include "game/map/popups/RateUsController.h"
#include "game/map/popups/RateUsEvents.h"
#include "platform/engine/ComponentRegistration.h"
#include "game/map/neighbor/ActionNeighbor.h"
#include "game/map/neighbor/NeighborLocation.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "game/map/neighbor/NeirbornModelAndName.h"
#include "game/map/neighbor/PickaxeHint.h"
#include "game/map/autogather/AutoGatherTypes.h"
// Field types the neighbour registrations copy and read.
#include "game/locations/raiders/AnothersWallObject.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/ui/widgets/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterMapTypes(platform::TypeRegistry& registry) {
    registry.Register<LocationsConfig>();
    registry.Register<LocationViewParametersConfig>();
    registry.Register<LocationsConditionConfig>();
    registry.Register<LocationData>();
    registry.Register<LocationNotificationData>();
    registry.Register<LocationConditionData>();
    registry.Register<LocationsModel>();
    registry.Register<LocationsConditionModel>();
    registry.Register<DescriptionLocationsModel>();
    registry.Register<DescriptorLocationsController>();
    registry.Register<LocationConditionsController>();
    registry.Register<LocationsAssetsCollection>();
    registry.Register<NeighboursNamesAssetsCollection>();
    registry.Register<SceneLoaded>();
    registry.Register<LocationChangedEvent>();
    registry.Register<LocationLoadRequestEvent>();
    registry.Register<SceneLoadingController>();
    registry.Register<LocationLoaderController>();
    registry.Register<LoadingFadeUIController>();
    registry.Register<SceneLoadingUIController>();
    registry.Register<RandomImageBehaviour>();
    // Trips, waves and the map's hub.
    registry.Register<CalculateWayConfig>();
    registry.Register<LocationWaveConfig>();
    registry.Register<WaveConditionConfig>();
    registry.Register<LocationWaveData>();
    registry.Register<MapData>();
    registry.Register<PathModel>();
    registry.Register<LocationWaveModel>();
    registry.Register<MapModel>();
    registry.Register<LocationsController>();
    registry.Register<EventLocationController>();
    registry.Register<PathController>();
    registry.Register<LocationWaveController>();
    registry.Register<RaidersController>();
    registry.Register<MapMoveController>();
    registry.Register<MapEnterController>();
    registry.Register<LocationLoadingController>();
    registry.Register<MapController>();
    registry.Register<NeedEnergySpeedUpEvent>();
    registry.Register<PlayerEnterLocationEvent>();
    registry.Register<PlayerWaveEndingEvent>();
    registry.Register<PlayerSpeedUpMovementEvent>();
    registry.Register<EndWaveCommandEvent>();
    registry.Register<VisitCountEventData>();
    registry.Register<MoveTypeEvent>();
    registry.Register<LocationSelectEvent>();
    // The map view's fog and camera.
    registry.Register<Spot>();
    registry.Register<EffectBase>();
    registry.Register<FogOfWarPE2D>();
    registry.Register<FogWndController>();
    registry.Register<DebugFogController>();
    registry.Register<CameraMoverTest>();
    registry.Register<CloudPE>();
    registry.Register<MapEdgesPE>();
    registry.Register<DrawTest>();
    registry.Register<MapHelpIndicators>();
    registry.Register<MapPlayerFocus>();
    registry.Register<MapPlayerMarker>();
    registry.Register<TargetNameMarker>();
    registry.Register<IndicatorFollower>();
    registry.Register<MapPoint>();
    registry.Register<MapPointSelector>();
    registry.Register<LevelStarsDisplay>();
    registry.Register<MaterialBlendTest>();
    // The map's popups and interface bar.
    registry.Register<BuyEnergyData>();
    registry.Register<BuyEnergyModel>();
    registry.Register<BuyEnergyController>();
    registry.Register<BuyEnergyEvent>();
    registry.Register<PlayerEnergyReplenishEvent>();
    registry.Register<NeighborAttackData>();
    registry.Register<NeighborAttackModel>();
    registry.Register<NeighborAttackController>();
    registry.Register<ThreatAttackPayOff>();
    registry.Register<SupportWindowController>();
    registry.Register<GlobalMapInterfaceController>();
    // The death location and the appearance report.
    registry.Register<MapDieData>();
    registry.Register<MapDieModel>();
    registry.Register<MapDieController>();
    registry.Register<LocationAnalyticsController>();
    registry.Register<LocationAppear>();
    // The rate-the-game popup.
    registry.Register<RatePopupData>();
    registry.Register<RatePopupModel>();
    registry.Register<RateUsController>();
    registry.Register<RateUsClickEvent>();
    registry.Register<RateUsClickSendInfoEvent>();
    // The neighbours' houses and names.
    registry.Register<NeighborLocationBuilder>();
    registry.Register<NeighborLocation>();
    registry.Register<NeirbornModelAndName>();
    registry.Register<PickaxeHint>();
    registry.Register<ActionNeighborBase>();
    registry.Register<FirstStart>();
    registry.Register<NextStep>();
    registry.Register<DestroyNextStep>();
    registry.Register<NotEnoughTimeHasPassed>();
    registry.Register<RestoreCurrentStep>();
    registry.Register<NewYearDecoration>();
    RegisterAutoGatherTypes(registry);
}

void RegisterMapDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<LocationData>();
    dataTypes.Add<LocationNotificationData>();
    dataTypes.Add<LocationConditionData>();
    dataTypes.Add<LocationWaveData>();
    dataTypes.Add<MapData>();
    dataTypes.Add<BuyEnergyData>();
    dataTypes.Add<NeighborAttackData>();
    dataTypes.Add<MapDieData>();
    dataTypes.Add<RatePopupData>();
    RegisterAutoGatherDataTypes(dataTypes);
}

void RegisterMapBalanceTypes(framework::BalanceTypes& types) {
    RegisterLocationBalanceTypes(types);
    types.Add<CalculateWayConfig>();
    types.Add<LocationWaveConfig>();
    types.Add<WaveConditionConfig>();
    RegisterAutoGatherBalanceTypes(types);
}

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LocationsModel>();
    platform::ComponentRegistry::Register<LocationsConditionModel>();
    platform::ComponentRegistry::Register<LocationConditionsController>();
    platform::ComponentRegistry::Register<DescriptionLocationsModel>();
    platform::ComponentRegistry::Register<DescriptorLocationsController>();
    platform::ComponentRegistry::Register<SceneLoadingController>();
    platform::ComponentRegistry::Register<LocationLoaderController>();
    platform::ComponentRegistry::Register<LoadingFadeUIController>();
    platform::ComponentRegistry::Register<SceneLoadingUIController>();
    platform::ComponentRegistry::Register<RandomImageBehaviour>();
    platform::ComponentRegistry::Register<PathModel>();
    platform::ComponentRegistry::Register<LocationWaveModel>();
    platform::ComponentRegistry::Register<MapModel>();
    platform::ComponentRegistry::Register<LocationsController>();
    platform::ComponentRegistry::Register<PathController>();
    platform::ComponentRegistry::Register<LocationWaveController>();
    platform::ComponentRegistry::Register<RaidersController>();
    platform::ComponentRegistry::Register<MapMoveController>();
    platform::ComponentRegistry::Register<MapEnterController>();
    platform::ComponentRegistry::Register<LocationLoadingController>();
    platform::ComponentRegistry::Register<MapController>();
    platform::ComponentRegistry::Register<Spot>();
    platform::ComponentRegistry::Register<FogOfWarPE2D>();
    platform::ComponentRegistry::Register<FogWndController>();
    platform::ComponentRegistry::Register<DebugFogController>();
    platform::ComponentRegistry::Register<CameraMoverTest>();
    platform::ComponentRegistry::Register<CloudPE>();
    platform::ComponentRegistry::Register<MapEdgesPE>();
    platform::ComponentRegistry::Register<DrawTest>();
    platform::ComponentRegistry::Register<MapHelpIndicators>();
    platform::ComponentRegistry::Register<MapPlayerFocus>();
    platform::ComponentRegistry::Register<MapPlayerMarker>();
    platform::ComponentRegistry::Register<TargetNameMarker>();
    platform::ComponentRegistry::Register<IndicatorFollower>();
    platform::ComponentRegistry::Register<MapPoint>();
    platform::ComponentRegistry::Register<MapPointSelector>();
    platform::ComponentRegistry::Register<LevelStarsDisplay>();
    platform::ComponentRegistry::Register<MaterialBlendTest>();
    platform::ComponentRegistry::Register<BuyEnergyModel>();
    platform::ComponentRegistry::Register<BuyEnergyController>();
    platform::ComponentRegistry::Register<NeighborAttackModel>();
    platform::ComponentRegistry::Register<NeighborAttackController>();
    platform::ComponentRegistry::Register<SupportWindowController>();
    platform::ComponentRegistry::Register<GlobalMapInterfaceController>();
    platform::ComponentRegistry::Register<MapDieModel>();
    platform::ComponentRegistry::Register<MapDieController>();
    platform::ComponentRegistry::Register<LocationAnalyticsController>();
    platform::ComponentRegistry::Register<RatePopupModel>();
    platform::ComponentRegistry::Register<RateUsController>();
    LocationsAssetsCollection::RegisterAssetType();
    NeighboursNamesAssetsCollection::RegisterAssetType();
    platform::ComponentRegistry::Register<NeighborLocationBuilder>();
    platform::ComponentRegistry::Register<NeighborLocation>();
    platform::ComponentRegistry::Register<NeirbornModelAndName>();
    platform::ComponentRegistry::Register<PickaxeHint>();
    ActionNeighborBase::RegisterAssetTypes();
    platform::ComponentRegistry::Register<NewYearDecoration>();
    RegisterAutoGatherComponents();
}

} // namespace game
