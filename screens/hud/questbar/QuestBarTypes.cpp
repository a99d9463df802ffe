#include "screens/hud/questbar/QuestBarTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "screens/hud/questbar/ShadowController.h"
#include "screens/hud/questbar/ShowController.h"

namespace game::hud {

void RegisterQuestBarTypes(platform::TypeRegistry& registry) {
    registry.Register<QuestBarController>();
    registry.Register<ShowController>();
    registry.Register<ShadowController>();
}

void RegisterQuestBarComponents() {
    platform::ComponentRegistry::Register<QuestBarController>();
    platform::ComponentRegistry::Register<ShowController>();
    platform::ComponentRegistry::Register<ShadowController>();
    ShowController::RegisterMessages();
}

}  // namespace game::hud
