/*
 * Registers the all-quest views from one list in two places: as types in the registry the caller
 * passes, and as components in the component registry.
 */
#include "screens/hud/allquests/AllQuestScreenTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/hud/allquests/AllQuestWindowUIController.h"
#include "screens/hud/allquests/OpenAllQuestUIController.h"
#include "screens/hud/allquests/QuestCompleteUIController.h"
#include "screens/hud/allquests/TaskTabView.h"
#include "screens/hud/allquests/ToggleNoteUIController.h"
#include "screens/hud/allquests/ToggleQuestUIController.h"
#include "screens/hud/allquests/ToggleTaskUIController.h"

namespace game::hud {
namespace {

// Both registrations expand this list, so a view added here reaches both.
#define HF_ALL_QUEST_VIEWS                                                                              \
    MainToggleView, ToggleQuestUIController, ToggleTaskUIController, ToggleNoteUIController,            \
        AllQuestWindowUIController, OpenAllQuestUIController, QuestCompleteUIController, TaskTabView

// The comma fold registers the types one by one, in list order.
template <class... T>
void Types(platform::TypeRegistry& registry) {
    (registry.Register<T>(), ...);
}
template <class... T>
void Components() {
    (platform::ComponentRegistry::Register<T>(), ...);
}

}  // namespace

void RegisterAllQuestScreenTypes(platform::TypeRegistry& registry) { Types<HF_ALL_QUEST_VIEWS>(registry); }

void RegisterAllQuestScreenComponents() {
    Components<HF_ALL_QUEST_VIEWS>();
    // The popup's animation message is registered apart, since the fold above registers nothing
    // but the component types.
    QuestCompleteUIController::RegisterMessages();
}

}  // namespace game::hud
