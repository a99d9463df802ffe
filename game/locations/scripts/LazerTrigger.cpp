#include "game/locations/scripts/LazerTrigger.h"

#include "game/locations/doors/PlayerCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void LazerTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (platform::GameObject* target = lazer.Get()) target->SetActive(true);
}

} // namespace game
