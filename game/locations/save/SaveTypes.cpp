/*
 * Registers the location save's classes in two separate steps: the type registry takes the saver
 * base and the manager, the component registry only the manager.
 */
#include "game/locations/save/SaveTypes.h"

#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterLocationSaveTypes(platform::TypeRegistry& registry) {
    registry.Register<SaverLoaderObjectBase>();
    registry.Register<LocationSaveManager>();
}

void RegisterLocationSaveComponents() { platform::ComponentRegistry::Register<LocationSaveManager>(); }

} // namespace game
