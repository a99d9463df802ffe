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
#include "game/map/scenes/LocationLoaderController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/engine/ComponentRegistration.h"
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
    registry.Register<LocationConditionsController>();
    registry.Register<LocationsAssetsCollection>();
    registry.Register<NeighboursNamesAssetsCollection>();
    registry.Register<SceneLoaded>();
    registry.Register<LocationChangedEvent>();
    registry.Register<LocationLoadRequestEvent>();
    registry.Register<SceneLoadingController>();
    registry.Register<LocationLoaderController>();
    registry.Register<LoadingFadeUIController>();
}

void RegisterMapDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<LocationData>();
    dataTypes.Add<LocationNotificationData>();
    dataTypes.Add<LocationConditionData>();
}

void RegisterMapBalanceTypes(framework::BalanceTypes& types) { RegisterLocationBalanceTypes(types); }

void RegisterMapComponents() {
    platform::ComponentRegistry::Register<LocationsModel>();
    platform::ComponentRegistry::Register<LocationsConditionModel>();
    platform::ComponentRegistry::Register<LocationConditionsController>();
    platform::ComponentRegistry::Register<SceneLoadingController>();
    platform::ComponentRegistry::Register<LocationLoaderController>();
    platform::ComponentRegistry::Register<LoadingFadeUIController>();
    LocationsAssetsCollection::RegisterAssetType();
    NeighboursNamesAssetsCollection::RegisterAssetType();
}

} // namespace game
