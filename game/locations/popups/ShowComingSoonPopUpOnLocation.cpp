/*
 * Activates a popup object when the player's collider enters, keeping no record of earlier visits;
 * other colliders are ignored.
 */
#include "game/locations/popups/ShowComingSoonPopUpOnLocation.h"

#include "game/locations/doors/PlayerCollider.h"
#include "platform/engine/GameObject.h"

namespace game {

void ShowComingSoonPopUpOnLocation::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (platform::GameObject* window = popup.Get()) window->SetActive(true);
}

} // namespace game
