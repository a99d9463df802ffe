#include "game/locations/doors/DoorObjectTriggerOpen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

// The object tagged "Player" that the collider belongs to: its own or a parent.
platform::Transform* PlayerOf(platform::Collider& other) {
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Player")) return at;
    return nullptr;
}

// Above the feet, so that a player standing on the ground is inside a volume that starts there.
constexpr float kBodyHeight = 0.5f;

} // namespace

void DoorObject_TriggerOpen::Start() {
    Register();
    usable = false;
    for (platform::Collider* collider : GetGameObject().GetComponents<platform::Collider>())
        if (collider->IsTrigger()) {
            volume_ = collider;
            break;
        }
}

void DoorObject_TriggerOpen::OpenIfPlayerInside(platform::Collider& other) {
    if (isOpen_) return;
    platform::Transform* player = PlayerOf(other);
    if (!player) return;
    platform::Collider* volume = volume_.Get();
    if (volume && !volume->ContainsPoint(player->Position() + platform::Vector3(0, kBodyHeight, 0))) return;
    OpenSilently();
}

} // namespace game
