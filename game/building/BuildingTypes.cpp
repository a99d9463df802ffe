#include "game/building/BuildingTypes.h"

#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/HomeBaseLayout.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterBuildingTypes(platform::TypeRegistry& registry) {
    registry.Register<BuildingItemsModel>();
    registry.Register<HomeBaseLayout>();
    registry.Register<BasicLocationSettings>();
}

void RegisterBuildingComponents() {
    platform::ComponentRegistry::Register<HomeBaseLayout>();
    BasicLocationSettings::RegisterAssetType();
}

} // namespace game
