/*
 * Deactivates the whole game object this behaviour sits on, not just the component.
 */
#include "screens/hud/press/HideReanimatorIcon.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

void HideReanimatorIcon::HideReanimator() { GetGameObject().SetActive(false); }

} // namespace game::hud
