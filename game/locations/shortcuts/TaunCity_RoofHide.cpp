/*
 * Hides a roof once, either on the player's entry or from a restored state. Restore only notes the
 * saved values; Start then settles which roof is meant and, for a used trigger, hides it. Both
 * ways end in HideRoof.
 */
#include "game/locations/shortcuts/TaunCity_RoofHide.h"

#include <string>

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/shortcuts/ShortCutController_TaunCity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"

namespace game {

void TaunCity_RoofHide::Restore(std::int32_t index, bool used) {
    restored_ = true;
    roofIndex = index;
    restoredUsed_ = used;
}

void TaunCity_RoofHide::Start() {
    SimpleRoofController* registry = SimpleRoofController::Instance();
    if (!restored_) {
        // The position is taken from the scene's own roof reference; this is the number the saver
        // stores.
        roofIndex = registry ? registry->IndexOf(roof.Get()) : -1;
        return;
    }
    // A restored -1 keeps the scene's roof reference, so a roof that is not in the registry can
    // still be hidden.
    if (roofIndex != -1) {
        platform::GameObject* found = registry ? registry->GetRoof(roofIndex) : nullptr;
        if (!found) {
            platform::Log::Error("[Roofs] " + GetGameObject().Name() + " has roof index " + std::to_string(roofIndex) +
                                     ", which the roof registry does not hold: it stays unbound",
                                 this);
            roof = {};
        } else {
            roof = platform::WeakRef<platform::GameObject>(found);
        }
    }
    // Must follow the lookup above, as HideRoof acts on whatever roof refers to now.
    if (restoredUsed_) HideRoof();
}

void TaunCity_RoofHide::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void TaunCity_RoofHide::PlayerEntered() {
    if (!used_) HideRoof();
}

void TaunCity_RoofHide::HideRoof() {
    if (platform::GameObject* shown = roof.Get()) shown->SetActive(false);
    if (auto* box = GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    // Set even when no roof or box was found, so the trigger counts as used either way.
    used_ = true;
}

} // namespace game
