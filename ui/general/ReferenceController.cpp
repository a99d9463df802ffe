/*
 * Keeps a map from reference key to a weakly held marker and answers look-ups from it. Markers
 * come and go through SetActive and Remove, while IsAvailable and GetRect both ask Find, so they
 * agree on which markers are live.
 */
#include "ui/general/ReferenceController.h"

#include "platform/runtime/Errors.h"
#include "platform/ui/RectTransform.h"
#include "ui/general/ReferenceUIComponent.h"
#include "ui/general/UiControllersLocator.h"

namespace game::general {

void ReferenceController::OnCreated() {
    // A second boot scene brings a second one, which leaves with its object:
    // the first stays the one markers find.
    if (!UiControllersLocator::ReferenceController()) UiControllersLocator::Enter(this);
}

void ReferenceController::OnDestroy() { UiControllersLocator::Leave(this); }

bool ReferenceController::IsAvailable(const std::string& interactionTarget) const {
    return Find(interactionTarget) != nullptr;
}

// Nothing is erased here: the entry of a destroyed marker reads as null but stays in the map until
// its key is stored again.
ReferenceUIComponent* ReferenceController::Find(const std::string& interactionTarget) const {
    const auto found = targets_.find(interactionTarget);
    return found == targets_.end() ? nullptr : found->second.Get();
}

void ReferenceController::SetActive(ReferenceUIComponent& target, bool state) {
    const std::string key = target.Key();
    if (state) {
        targets_[key] = platform::WeakRef<ReferenceUIComponent>(&target);
        return;
    }
    Remove(key, target);
}

void ReferenceController::Remove(const std::string& key, const ReferenceUIComponent& target) {
    const auto found = targets_.find(key);
    // If A and B share a key and B was shown last, hiding A must leave B's entry in place.
    if (found != targets_.end() && found->second.Get() == &target) targets_.erase(found);
}

platform::RectTransform& ReferenceController::GetRect(const std::string& interactionTarget) const {
    ReferenceUIComponent* target = Find(interactionTarget);
    // A live marker without a RectTransform fails like an unknown key, so a true IsAvailable does
    // not rule out the error.
    platform::RectTransform* rect = target ? target->Rect() : nullptr;
    if (!rect) throw platform::KeyNotFoundError("No tutorial target is registered under the key " + interactionTarget);
    return *rect;
}

}  // namespace game::general
