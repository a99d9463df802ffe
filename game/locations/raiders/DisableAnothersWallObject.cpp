/*
 * Deactivates the whole object it sits on, not just this component.
 */
#include "game/locations/raiders/DisableAnothersWallObject.h"

#include "platform/engine/GameObject.h"

namespace game {

void DisableAnothersWallObject::ShowDestroyedModel() { GetGameObject().SetActive(false); }

} // namespace game
