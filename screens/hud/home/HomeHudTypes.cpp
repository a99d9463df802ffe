/*
 * Hands the two home HUD classes to the type registry in one function and to the component
 * registry in another.
 */
#include "screens/hud/home/HomeHudTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/home/AttackThreatTimer.h"
#include "screens/hud/home/HudShortcutPanel.h"

namespace game::hud {

void RegisterHomeHudTypes(platform::TypeRegistry& registry) {
    registry.Register<HudShortcutPanel>();
    registry.Register<AttackThreatTimer>();
}

// Calling this again adds no second "Pay" receiver, since the message is registered only while the
// type has none by that name. The string is separate from the method's name, so renaming the
// method does not change it.
void RegisterHomeHudComponents() {
    platform::ComponentRegistry::Register<HudShortcutPanel>();
    // The popup's pay button calls it by name.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<AttackThreatTimer>(), "Pay").empty())
        platform::ComponentRegistry::RegisterMessage<AttackThreatTimer>("Pay", &AttackThreatTimer::Pay);
    platform::ComponentRegistry::Register<AttackThreatTimer>();
}

}  // namespace game::hud
