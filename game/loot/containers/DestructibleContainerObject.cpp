#include "game/loot/containers/DestructibleContainerObject.h"

#include "game/loot/containers/ContainerObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

// Hidden, the covered container stays active: an inactive object is not found
// by its tag, so the location would neither save its loot nor keep it on a
// revisit. It is hidden by its looks, its colliders and its usable front.
void SetShown(platform::GameObject& covered, bool shown) {
    for (auto* renderer : covered.GetComponentsInChildren<platform::Renderer>(true)) renderer->SetEnabled(shown);
    for (auto* collider : covered.GetComponentsInChildren<platform::Collider>(true)) collider->SetEnabled(shown);
    for (auto* front : covered.GetComponentsInChildren<ContainerObject>(true)) front->usable = shown;
}

} // namespace

void DestructibleContainerObject::Start() {
    InteractableObject::Start();
    platform::GameObject* covered = container.Get();
    BoxTrigger* box = covered ? covered->GetComponent<BoxTrigger>() : nullptr;
    if (box && box->FirstCheck) {
        SetShown(*covered, false);
        return;
    }
    Uncover();
}

void DestructibleContainerObject::Uncover() {
    smashed_ = true;
    usable = false;
    SetEnabled(false);
    if (platform::GameObject* covered = container.Get()) SetShown(*covered, true);
    if (LocationSettings* location = LocationSettings::Instance()) location->RemoveInteractable(*this);
}

void DestructibleContainerObject::Interact() {
    if (smashed_) return;
    InteractableObject::Interact();
    const std::int32_t before = HitCount--;
    if (before > 1) return;
    Uncover();
    NotifyInteracted();
}

} // namespace game
