/*
 * Enters the quest bar's behaviours in two registries: one function fills the type registry it is
 * handed, the other the static component registry. Both name the same seven classes, so a
 * behaviour added to one list belongs in the other too.
 */
#include "screens/hud/questbar/QuestBarTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/hud/questbar/QuestBarController.h"
#include "screens/hud/questbar/QuestBarItemController.h"
#include "screens/hud/questbar/QuestMarkViews.h"
#include "screens/hud/questbar/QuestProcessView.h"
#include "screens/hud/questbar/ShadowController.h"
#include "screens/hud/questbar/ShowController.h"

namespace game::hud {

void RegisterQuestBarTypes(platform::TypeRegistry& registry) {
    registry.Register<QuestBarController>();
    registry.Register<ShowController>();
    registry.Register<ShadowController>();
    registry.Register<QuestProcessView>();
    registry.Register<QuestCompleteView>();
    registry.Register<NewQuestView>();
    registry.Register<QuestBarItemController>();
}

void RegisterQuestBarComponents() {
    platform::ComponentRegistry::Register<QuestBarController>();
    platform::ComponentRegistry::Register<ShowController>();
    platform::ComponentRegistry::Register<ShadowController>();
    platform::ComponentRegistry::Register<QuestProcessView>();
    platform::ComponentRegistry::Register<QuestCompleteView>();
    platform::ComponentRegistry::Register<NewQuestView>();
    platform::ComponentRegistry::Register<QuestBarItemController>();
    // ShowController is also called by message name, so its receivers are registered along with
    // the components. A repeated call adds no second pair.
    ShowController::RegisterMessages();
}

}  // namespace game::hud
