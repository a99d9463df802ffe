/*
 * Enters the anchored tooltip classes in two separate registries: the type registry that the
 * caller passes in, and the component registry reached through static calls.
 */
#include "screens/hud/tooltips/TooltipTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tooltips/EventRewardPopup.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/tooltips/TooltipEvents.h"
#include "screens/hud/tooltips/TooltipHost.h"

namespace game::hud {

void RegisterTooltipTypes(platform::TypeRegistry& registry) {
    registry.Register<TooltipPopup>();
    registry.Register<ItemTooltipView>();
    registry.Register<EventRewardPopup>();
    registry.Register<ItemIconCountView>();
    registry.Register<TooltipHost>();
    // The two requests are entered as types only; the component list below leaves them out.
    registry.Register<ItemTooltipRequest>();
    registry.Register<TooltipCloseRequest>();
}

// Neither function calls the other, so a new tooltip component needs an entry in both.
void RegisterTooltipComponents() {
    platform::ComponentRegistry::Register<TooltipPopup>();
    platform::ComponentRegistry::Register<ItemTooltipView>();
    platform::ComponentRegistry::Register<EventRewardPopup>();
    platform::ComponentRegistry::Register<ItemIconCountView>();
    platform::ComponentRegistry::Register<TooltipHost>();
}

}  // namespace game::hud
