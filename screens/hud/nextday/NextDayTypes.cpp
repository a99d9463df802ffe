/*
 * Lists the four Next Day views twice, once for the caller's type registry and once for the
 * engine's component registry, so a new view has to be added to both functions.
 */
#include "screens/hud/nextday/NextDayTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/hud/widgets/PulseScale.h"
#include "screens/hud/nextday/NextDayRewardButton.h"
#include "screens/hud/nextday/NextDayTimerButton.h"
#include "screens/hud/nextday/NextDayWindow.h"
#include "screens/hud/nextday/NextDayUIController.h"

namespace game::hud {

// Writes to the registry it is given, so the caller decides which one learns the types.
void RegisterNextDayTypes(platform::TypeRegistry& registry) {
    registry.Register<NextDayTimerButton>();
    registry.Register<NextDayRewardButton>();
    registry.Register<NextDayWindow>();
    registry.Register<NextDayUIController>();
}

// Takes no argument because the component registry is reached through static calls.
void RegisterNextDayComponents() {
    platform::ComponentRegistry::Register<NextDayTimerButton>();
    platform::ComponentRegistry::Register<NextDayRewardButton>();
    platform::ComponentRegistry::Register<NextDayWindow>();
    platform::ComponentRegistry::Register<NextDayUIController>();
}

}  // namespace game::hud
