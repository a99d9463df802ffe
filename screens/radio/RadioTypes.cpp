/*
 * Enters the radio's three scene classes in the type registry and in the component registry; a new
 * scene component of the radio needs a line in both functions.
 */
#include "screens/radio/RadioTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/radio/RadioTrigger.h"
#include "screens/radio/RadioUI.h"
#include "screens/radio/TraderItemUI.h"

namespace game::radio {

void RegisterRadioTypes(platform::TypeRegistry& registry) {
    registry.Register<TraderItemUI>();
    registry.Register<RadioUI>();
    registry.Register<RadioTrigger>();
}

void RegisterRadioComponents() {
    platform::ComponentRegistry::Register<TraderItemUI>();
    platform::ComponentRegistry::Register<RadioUI>();
    platform::ComponentRegistry::Register<RadioTrigger>();
}

}  // namespace game::radio
