#include "game/locations/scripts/PoweredDownMessages.h"

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

void PlayerMessageTrigger::OnTriggerEnter(platform::Collider& other) {
    bool player = false;
    for (platform::Transform* at = &other.GetTransform(); at && !player; at = at->Parent())
        player = at->GetGameObject().CompareTag("Player");
    if (!player) return;
    GameManager* manager = GameManager::Instance();
    framework::EventManager* bus = manager ? manager->Bus() : nullptr;
    if (bus) bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(MessageKey())));
}

} // namespace game
