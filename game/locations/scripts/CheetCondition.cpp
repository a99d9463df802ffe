/*
 * Switches its own object off whenever the component is enabled.
 */
#include "game/locations/scripts/CheetCondition.h"

#include "platform/engine/GameObject.h"

namespace game {

void CheetCondition::OnEnable() { GetGameObject().SetActive(false); }

} // namespace game
