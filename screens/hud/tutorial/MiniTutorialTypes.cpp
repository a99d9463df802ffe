/*
 * Enters the tutorial and dialogue classes of the HUD in the type registry and in the component
 * registry. The type list is the longer one: whatever is registered as a component is also there
 * as a type, but not the other way round. DialogueController gets one thing more, a handler that
 * can be called by name.
 */
#include "screens/hud/tutorial/MiniTutorialTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/dialogue/DialogueController.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/tutorial/LocalMiniTutorialController.h"
#include "screens/hud/tutorial/MiniTutorialController.h"
#include "screens/hud/tutorial/TutorialBubble.h"
#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"
#include "screens/hud/tutorial/WindowMiniTutorialExecutors.h"
#include "screens/hud/tutorial/home/HomeTutorialMetaController.h"
#include "screens/hud/tutorial/home/HomeTutorialUIController.h"

namespace game::hud {

void RegisterMiniTutorialTypes(platform::TypeRegistry& registry) {
    registry.Register<TutorialBubble>();
    registry.Register<MiniTutorialController>();
    registry.Register<GlobalMiniTutorialController>();
    registry.Register<DialogueController>();
    // Has no entry in the component list; it is published on the bus, where the reanimation tip
    // listens for it.
    registry.Register<WindowMiniTutorialAbortedEvent>();
    registry.Register<OpenWindowMiniTutorialExecutor>();
    registry.Register<NextDayMiniTutorial>();
    registry.Register<CraftWindowMiniTutorialExecutor>();
    registry.Register<InventoryMiniTutorialExecutor>();
    registry.Register<MailBoxTutorial>();
    // A type entry only, since IsNeeded and AfterTap are pure virtual and no instance of it can be
    // created. Its three subclasses follow and name it as their base.
    registry.Register<HudMiniTutorialExecutor>();
    registry.Register<HealthBarMiniTutorialExecutor>();
    registry.Register<QuestButtonMiniTutorialExecutor>();
    registry.Register<ShopButtonMiniTutorial>();
    registry.Register<ReanimatorMiniTutorialExecutor>();
    registry.Register<LocalMiniTutorialController>();
    registry.Register<HomeTutorialMetaController>();
    registry.Register<HomeTutorialUIController>();
    registry.Register<ChangeTutorialUIVisibility>();
}

// The EndHide handler is added only while DialogueController has no receiver of that name, so
// calling this function again does not add a second one. The component entries have no such check
// here. A new executor that is to be placed in a scene needs a line in this list as well as in the
// type list.
void RegisterMiniTutorialComponents() {
    platform::ComponentRegistry::Register<TutorialBubble>();
    platform::ComponentRegistry::Register<MiniTutorialController>();
    platform::ComponentRegistry::Register<GlobalMiniTutorialController>();
    // The end of the window's hide animation calls it by name.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<DialogueController>(), "EndHide").empty())
        platform::ComponentRegistry::RegisterMessage<DialogueController>("EndHide", &DialogueController::EndHide);
    platform::ComponentRegistry::Register<DialogueController>();
    platform::ComponentRegistry::Register<NextDayMiniTutorial>();
    platform::ComponentRegistry::Register<CraftWindowMiniTutorialExecutor>();
    platform::ComponentRegistry::Register<InventoryMiniTutorialExecutor>();
    platform::ComponentRegistry::Register<MailBoxTutorial>();
    platform::ComponentRegistry::Register<HealthBarMiniTutorialExecutor>();
    platform::ComponentRegistry::Register<QuestButtonMiniTutorialExecutor>();
    platform::ComponentRegistry::Register<ShopButtonMiniTutorial>();
    platform::ComponentRegistry::Register<ReanimatorMiniTutorialExecutor>();
    platform::ComponentRegistry::Register<LocalMiniTutorialController>();
    platform::ComponentRegistry::Register<HomeTutorialMetaController>();
    platform::ComponentRegistry::Register<HomeTutorialUIController>();
}

}  // namespace game::hud
