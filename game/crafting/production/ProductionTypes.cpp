/*
 * Registers the marker types in two steps, once with a type registry and once as components. Both
 * steps expand the same list, so a component added there reaches both.
 */
#include "game/crafting/production/ProductionTypes.h"

#include "game/core/RegisterAll.h"
#include "game/crafting/production/WorkbenchNotificationsController.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "game/crafting/production/ProductionStateMarkerConfig.h"
#include "game/crafting/production/ProductionStateView.h"
// Field types the registration copies and reads.
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

// The config is a data asset, not a component, so it stays out of this list and each function
// registers it separately.
#define HF_PRODUCTION_COMPONENTS \
    ProductionStateMarkerModel, WorkbenchNotificationsController, ProductionStateMarker, ProductionStateView

void RegisterProductionTypes(platform::TypeRegistry& registry) {
    registry.Register<ProductionStateMarkerConfig>();
    RegisterAll<HF_PRODUCTION_COMPONENTS>(registry);
}

void RegisterProductionComponents() {
    RegisterAllComponents<HF_PRODUCTION_COMPONENTS>();
    ProductionStateMarkerConfig::RegisterAssetType();
}

#undef HF_PRODUCTION_COMPONENTS

} // namespace game
