/*
 * Turns trigger contacts into relevance changes. Awake prepares the sphere, the 2D and 3D
 * callbacks let through objects that carry a Player, and both kinds end in the same PlayerEntered
 * and PlayerLeft, which share one flag.
 */
#include "ui/general/utility/ObjectRelevancy.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/SphereCollider.h"
#include "ui/general/Player.h"
#include "ui/general/utility/ComponentExtensionMethods.h"

namespace game::general {

void ObjectDistanceRelevancy::Awake() {
    auto& sphere = GetOrAddComponent<platform::SphereCollider>(GetGameObject());
    // Widens a small sphere and keeps a larger one: 4 becomes 10, 25 stays 25.
    sphere.radius = std::max(sphere.radius, kMinRadius);
    sphere.SetIsTrigger(true);
    sphere.GetGameObject().SetLayer(kIgnoreRaycastLayer);
}

void ObjectDistanceRelevancy::OnTriggerEnter(platform::Collider& other) {
    if (other.GetGameObject().GetComponent<Player>()) PlayerEntered();
}

void ObjectDistanceRelevancy::OnTriggerExit(platform::Collider& other) {
    if (other.GetGameObject().GetComponent<Player>()) PlayerLeft();
}

void ObjectDistanceRelevancy::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Player>()) PlayerEntered();
}

void ObjectDistanceRelevancy::OnTriggerExit2D(platform::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Player>()) PlayerLeft();
}

void ObjectDistanceRelevancy::PlayerEntered() {
    // The flag is set before the event, so a listener that asks IsRelevant sees the new state; a
    // repeated entry raises nothing.
    const bool was = isRelevant;
    isRelevant = true;
    if (!was) becameRelevant_.Invoke();
}

void ObjectDistanceRelevancy::PlayerLeft() {
    const bool was = isRelevant;
    isRelevant = false;
    if (was) becameIrrelevant_.Invoke();
}

}  // namespace game::general
