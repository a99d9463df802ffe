/*
 * Schedules the whole game object for destruction, not just this component, after the given delay.
 */
#include "game/locations/hazards/DeleteOnTime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

void DeleteOnTime::Delete(float timeOfLife) { platform::Destroy(GetGameObject(), timeOfLife); }

} // namespace game
