/*
 * Makes the daily quests' panel, HUD bar and tile known to the type registry and the component
 * registry, and wires the panel's info button messages.
 */
#include "screens/hud/dailytasks/DailyTaskTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/hud/dailytasks/DailyTaskHUDBarUIController.h"
#include "screens/hud/dailytasks/DailyTaskHudBarItem.h"
#include "screens/hud/dailytasks/DailyTaskUIController.h"

namespace game::hud {

void RegisterDailyTaskTypes(platform::TypeRegistry& registry) {
    registry.Register<DailyTaskUIController>();
    registry.Register<DailyTaskHUDBarUIController>();
    registry.Register<DailyTaskHudBarItem>();
}

void RegisterDailyTaskComponents() {
    platform::ComponentRegistry::Register<DailyTaskUIController>();
    platform::ComponentRegistry::Register<DailyTaskHUDBarUIController>();
    platform::ComponentRegistry::Register<DailyTaskHudBarItem>();
    // The info buttons call these from the scene; messages add up with every registration.
    using platform::ComponentRegistry;
    // Adding a message again would stack a second handler under the same name, so an existing
    // ShowInfo receiver ends a repeated call here. One check stands for both messages because the
    // two are registered together below.
    if (!ComponentRegistry::Receivers(platform::TypeOf<DailyTaskUIController>(), "ShowInfo").empty()) return;
    ComponentRegistry::RegisterMessage<DailyTaskUIController>("ShowInfo", &DailyTaskUIController::ShowInfo);
    ComponentRegistry::RegisterMessage<DailyTaskUIController>("HideInfo", &DailyTaskUIController::HideInfo);
}

}  // namespace game::hud
