/*
 * Runs the uses on one pattern: refuse when unusable, pay out where there is something to pay,
 * then tell listeners and retire the object. The item pickups return early while Take reports
 * something owed, which leaves them usable for the next try.
 */
#include "game/locations/pickups/OneTouchPickups.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/locations/pickups/NotePickedUpEvent.h"
#include "platform/engine/ObjectApi.h"

namespace game {

void BloodLeadObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    if (!Take("Pickup", true)) return;
    usable = false;
    NotifyInteracted();
    Remove(1.0f);
    // The object still exists when the handlers run, since Remove sets its end 1 s ahead.
    PickedUp();
}

void BushObject::Awake() {
    interactionType = InteractionKind::PickUp;
    if (platform::GameObject* picked = pickedModel.Get()) picked->SetActive(false);
}

void BushObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    const bool done = Take("Pickup", false);
    // The sound waits until the yield has started, and then plays on a partial delivery too.
    if (Yield().Started()) PlayPickupSoundOnce();
    if (!done) return;
    if (platform::GameObject* unpicked = unpickedModel.Get()) unpicked->SetActive(false);
    if (platform::GameObject* picked = pickedModel.Get()) picked->SetActive(true);
    MarkSpent();
    SetTaken();
    PickedUp();
    NotifyInteracted();
}

void PickUpObject::Interact() {
    InteractableObject::Interact();
    if (!usable || !IsAvailable()) return;
    if (!Take("Pickup", false)) return;
    NotifyInteracted();
    Remove(1.0f);
}

void WalkieObject::Interact() {
    InteractableObject::Interact();
    if (!usable) return;
    // Cleared before listeners run and before the 1 s wait, so a repeated use in that time cannot
    // notify twice.
    usable = false;
    NotifyInteracted();
    platform::Destroy(GetGameObject(), 1.0f);
}

void LetterObject::Awake() {
    GetGameObject().SetTag("Resource");
    interactionType = InteractionKind::PickUp;
}

void LetterObject::Interact() {
    InteractableObject::Interact();
    if (!usable) return;
    usable = false;
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // Without a core or a bus the letter is still taken, only unannounced.
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(NotePickedUpEvent());
    NotifyInteracted();
    platform::Destroy(GetGameObject(), 0.5f);
}

} // namespace game
