/*
 * Keeps one list of component types and expands it twice, once into a type registry and once into
 * the component registration, so the two cannot drift apart. The stick-release event is an event
 * and not a component, so it stays out of the list and is registered by itself.
 */
#include "game/locations/popups/PopupTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/popups/MovementStickReleaseEvent.h"
#include "game/locations/popups/QueenController.h"
#include "game/locations/popups/SaveFloorPosition.h"
#include "game/locations/popups/SetPortalActiveTrigger.h"
#include "game/locations/popups/SetAudioSourse.h"
#include "game/locations/popups/ShiftHeroPosition.h"
#include "game/locations/popups/ShakeTheObject.h"
#include "game/locations/popups/ShowComingSoonPopUpOnLocation.h"
#include "game/locations/popups/ShowRadioHintPopUp.h"
#include "game/locations/popups/scrollbarScript.h"
// Field types the registration copies and reads.
#include "game/locations/hazards/LazerHandler.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Scrollbar.h"

namespace game {

// A type added here reaches both functions below, and its header has to be included above. The
// macro is undefined again at the end, so the list stays local.
#define HF_POPUP_COMPONENTS                                                                              \
    ShowRadioHintPopUp, ShiftHeroPosition, SaveFloorPosition, SetPortalActiveTrigger, ShowComingSoonPopUpOnLocation, \
        ShakeTheObject, QueenController, SetAudioSourse, scrollbarScript

void RegisterPopupTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_POPUP_COMPONENTS>(registry);
    // Adding this to the list instead would also pass it to RegisterAllComponents.
    registry.Register<MovementStickReleaseEvent>();
}

void RegisterPopupComponents() { RegisterAllComponents<HF_POPUP_COMPONENTS>(); }

#undef HF_POPUP_COMPONENTS

} // namespace game
