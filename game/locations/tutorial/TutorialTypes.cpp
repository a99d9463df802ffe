#include "game/locations/tutorial/TutorialTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/tutorial/BunkerStartingExitController.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/locations/tutorial/CutsceneCast.h"
#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/TutorialHideMark.h"
#include "game/locations/tutorial/TutorialInteractionZone.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

#define HF_TUTORIAL_COMPONENTS                                                                                 \
    CutsceneTrigger, TutorialTextTrigger, EndTutorial, BunkerStartingExitController, TutorialHideMark,          \
        MiniMapMark, TutorialInteractionZone, CompassTracking, TutorialStepTrigger, CutsceneCast

void RegisterTutorialTypes(platform::TypeRegistry& registry) { RegisterAll<HF_TUTORIAL_COMPONENTS>(registry); }

void RegisterTutorialComponents() { RegisterAllComponents<HF_TUTORIAL_COMPONENTS>(); }

#undef HF_TUTORIAL_COMPONENTS

} // namespace game
