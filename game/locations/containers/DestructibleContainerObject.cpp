/*
 * Hides a container behind an object that breaks after HitCount interactions; Start and Interact
 * share Uncover as the one way to reveal it.
 */
#include "game/locations/containers/DestructibleContainerObject.h"

#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"

namespace game {

void DestructibleContainerObject::Start() {
    InteractableObject::Start();
    platform::GameObject* covered = container.Get();
    BoxTrigger* box = covered ? covered->GetComponent<BoxTrigger>() : nullptr;
    if (box && box->FirstCheck) {
        covered->SetActive(false);
        return;
    }
    Uncover();
}

void DestructibleContainerObject::Uncover() {
    smashed_ = true;
    usable = false;
    SetEnabled(false);
    if (platform::GameObject* covered = container.Get()) covered->SetActive(true);
    if (LocationSettings* location = LocationSettings::Instance()) location->RemoveInteractable(*this);
}

void DestructibleContainerObject::Interact() {
    if (smashed_) return;
    InteractableObject::Interact();
    // The old count decides: with HitCount 2 the first hit sees 2 and returns, the second sees 1
    // and uncovers.
    const std::int32_t before = HitCount--;
    if (before > 1) return;
    Uncover();
    NotifyInteracted();
}

} // namespace game
