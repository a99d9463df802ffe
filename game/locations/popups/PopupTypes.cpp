#include "game/locations/popups/PopupTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/popups/MovementStickReleaseEvent.h"
#include "game/locations/popups/SaveFloorPosition.h"
#include "game/locations/popups/SetPortalActiveTrigger.h"
#include "game/locations/popups/ShiftHeroPosition.h"
#include "game/locations/popups/ShowRadioHintPopUp.h"
// Field types the registration copies and reads.
#include "game/locations/hazards/LazerHandler.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

#define HF_POPUP_COMPONENTS ShowRadioHintPopUp, ShiftHeroPosition, SaveFloorPosition, SetPortalActiveTrigger

void RegisterPopupTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_POPUP_COMPONENTS>(registry);
    registry.Register<MovementStickReleaseEvent>();
}

void RegisterPopupComponents() { RegisterAllComponents<HF_POPUP_COMPONENTS>(); }

#undef HF_POPUP_COMPONENTS

} // namespace game
