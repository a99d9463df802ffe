#include "game/locations/scene/TeleportMessage.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/items/InventoryPlayer.h"
#include "game/locations/interactables/InteractableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/physics/Collider.h"

namespace game {

void TeleportMessage::OnTriggerEnter(platform::Collider& other) {
    // The player's volumes are its body parts, under the object that carries the inventory.
    if (!other.GetGameObject().GetComponentInParent<InventoryPlayer>()) return;
    if (framework::EventManager* bus = InteractableObject::Bus())
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kMessageKey)));
}

} // namespace game
