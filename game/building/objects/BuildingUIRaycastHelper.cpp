/*
 * Forwards the test to the shared pointer helper, keeping no state.
 */
#include "game/building/objects/BuildingUIRaycastHelper.h"

#include "ui/pointer/PointerOverUi.h"

namespace game {

bool BuildingUIRaycastHelper::PointerOverUi() { return pointer::PointerOverUi(); }

} // namespace game
