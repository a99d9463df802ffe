/*
 * Counts strikes on a closed box and swaps it for its broken look and an open container. Awake
 * marks the box sealed; if that mark has been cleared by the time Start runs, the box is shown
 * broken at once, otherwise the container is blocked until Interact breaks it.
 */
#include "game/loot/containers/BreakableContainerObject.h"

#include "game/loot/containers/ContainerObject.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/ObjectApi.h"

namespace game {
namespace {

void SetShown(const platform::WeakRef<platform::GameObject>& model, bool shown) {
    if (platform::GameObject* go = model.Get()) go->SetActive(shown);
}

} // namespace

void BreakableContainerObject::Awake() {
    box_ = GetComponent<BoxTrigger>();
    container_ = GetComponent<ContainerObject>();
    if (BoxTrigger* box = box_.Get()) box->FirstCheck = true;
}

void BreakableContainerObject::Start() {
    InteractableObject::Start();
    BoxTrigger* box = box_.Get();
    if (box && !box->FirstCheck) {
        ShowBroken();
        platform::Destroy(*this);
        return;
    }
    SetShown(intactModel, true);
    SetShown(brokenModel, false);
    usable = true;
    if (ContainerObject* container = container_.Get()) container->usable = false;
}

void BreakableContainerObject::ShowBroken() {
    broken_ = true;
    usable = false;
    SetShown(intactModel, false);
    SetShown(brokenModel, true);
    if (ContainerObject* container = container_.Get()) {
        container->usable = true;
        // Marked opened, the container skips its progress bar on the next use.
        container->SetOpened(true);
    }
}

void BreakableContainerObject::Interact() {
    if (broken_) return;
    InteractableObject::Interact();
    // The count before the strike decides: starting at 3, strikes find 3, 2 and 1, and the third
    // breaks the box.
    const std::uint32_t before = HitCount;
    if (HitCount > 0) --HitCount;
    if (before != 1) return;
    if (BoxTrigger* box = box_.Get()) box->FirstCheck = false;
    ShowBroken();
    NotifyInteracted();
    platform::Destroy(*this);
}

} // namespace game
