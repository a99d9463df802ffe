/*
 * Lists the home tutorial's classes for two registries: the type registry passed in, and the
 * component registry reached through static calls. The two functions do not call each other, so
 * each has to be called for its own list. Register takes the class as a template argument, which
 * is why the listed classes have their headers included here.
 */
#include "game/progression/tutorial/home/HomeTutorialArrowTypes.h"

#include "game/progression/tutorial/home/BaseTutorialArrowController.h"
#include "game/progression/tutorial/home/ExitTutorialArrowController.h"
#include "game/progression/tutorial/home/ExitTutorialController.h"
#include "game/progression/tutorial/home/ExitTutorialTrigger.h"
#include "game/progression/tutorial/home/GameplayReady.h"
#include "game/progression/tutorial/home/HelperController.h"
#include "game/progression/tutorial/home/HelperModel.h"
#include "game/progression/tutorial/home/HelperView.h"
#include "game/progression/tutorial/home/TutorialArrowController.h"
#include "game/progression/tutorial/home/TutorialQuestProp.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void RegisterHomeTutorialArrowTypes(platform::TypeRegistry& registry) {
    // The base arrow is entered here but not among the components below; TutorialArrowController
    // names it in its HF_BASES.
    registry.Register<BaseTutorialArrowController>();
    registry.Register<ExitTutorialArrowController>();
    registry.Register<ExitTutorialTrigger>();
    registry.Register<ExitTutorialController>();
    registry.Register<TutorialArrowController>();
    registry.Register<GameplayReady>();
    registry.Register<HelperModel>();
    registry.Register<HelperView>();
    registry.Register<HelperController>();
    registry.Register<TutorialQuestProp>();
}

// A new component of this folder goes into this list as well as the type list; the nine classes
// here are in both.
void RegisterHomeTutorialArrowComponents() {
    platform::ComponentRegistry::Register<ExitTutorialArrowController>();
    platform::ComponentRegistry::Register<ExitTutorialTrigger>();
    platform::ComponentRegistry::Register<ExitTutorialController>();
    platform::ComponentRegistry::Register<TutorialArrowController>();
    platform::ComponentRegistry::Register<GameplayReady>();
    platform::ComponentRegistry::Register<HelperModel>();
    platform::ComponentRegistry::Register<HelperView>();
    platform::ComponentRegistry::Register<HelperController>();
    platform::ComponentRegistry::Register<TutorialQuestProp>();
}

}  // namespace game
