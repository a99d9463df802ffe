#pragma once
// Whether a collider in a trigger volume is the player's: its object or a
// parent is tagged "Player".

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

inline bool IsPlayerCollider(platform::Collider& other) {
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Player")) return true;
    return false;
}

} // namespace game
