#include "game/locations/tutorial/TutorialTypes.h"

#include <utility>

#include "game/core/RegisterAll.h"
#include "game/locations/tutorial/BunkerStartingExitController.h"
#include "game/locations/tutorial/ColorLightingControl.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/locations/tutorial/CutsceneCast.h"
#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/TutorialHideMark.h"
#include "game/locations/tutorial/TutorialEvents.h"
#include "game/locations/tutorial/TutorialInteractionZone.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/locations/tutorial/TutorialTextController.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "game/locations/tutorial/TutorialUiController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

#define HF_TUTORIAL_COMPONENTS                                                                                 \
    CutsceneTrigger, TutorialTextTrigger, EndTutorial, BunkerStartingExitController, TutorialHideMark,          \
        MiniMapMark, TutorialInteractionZone, CompassTracking, TutorialStepTrigger, CutsceneCast,              \
        TutorialTextController, TutorialUiController, ColorLightingControl, TutorialEvents

void RegisterTutorialTypes(platform::TypeRegistry& registry) { RegisterAll<HF_TUTORIAL_COMPONENTS>(registry); }

void RegisterTutorialComponents() {
    RegisterAllComponents<HF_TUTORIAL_COMPONENTS>();
    // The pages' scene bindings (a button's or an animation's call); messages
    // add up with every registration, so each is added once per engine.
    for (const auto& [name, method] : {std::pair{"HideAll", &TutorialUiController::HideAll},
                                       std::pair{"ShowNext", &TutorialUiController::ShowNext}})
        if (platform::ComponentRegistry::Receivers(platform::TypeOf<TutorialUiController>(), name).empty())
            platform::ComponentRegistry::RegisterMessage<TutorialUiController>(name, method);
}

#undef HF_TUTORIAL_COMPONENTS

} // namespace game
