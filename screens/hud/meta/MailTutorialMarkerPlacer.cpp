/*
 * Keeps a tutorial marker on one mail button by removing the old marker and searching the slots
 * afresh. Start and later enablings both go through Place, which stops at the first button that
 * can be pressed.
 */
#include "screens/hud/meta/MailTutorialMarkerPlacer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "ui/general/ReferenceConstants.h"

namespace game::hud {

void MailTutorialMarkerPlacer::Start() {
    started_ = true;
    Place();
}

// Before the first start the lists may not be filled yet; Start places.
void MailTutorialMarkerPlacer::OnEnable() {
    if (started_) Place();
}

// Null as well when the marked button has been destroyed, since only a weak reference is held.
general::TutorialTargetMarker* MailTutorialMarkerPlacer::Marker() const {
    return placed_.empty() ? nullptr : placed_.back().Get();
}

void MailTutorialMarkerPlacer::Place() {
    // A marker may already have gone with its slot, so only live ones are destroyed.
    for (const auto& marker : placed_)
        if (general::TutorialTargetMarker* live = marker.Get()) platform::Destroy(*live);
    placed_.clear();
    for (const auto& list : lists) {
        const platform::Transform* parent = list.Get();
        if (!parent) continue;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const auto* slot = parent->GetChild(i)->GetGameObject().GetComponentInChildren<MailSlotTakeButtonRef>(true);
            platform::Button* button = slot ? slot->button.Get() : nullptr;
            // Slots without a button reference or with a disabled button are passed over: if the
            // first cannot be pressed, the second gets the marker.
            if (!button || !button->IsInteractable()) continue;
            auto& marker = button->GetGameObject().AddComponent<general::TutorialTargetMarker>();
            marker.SetKey(general::ReferenceConstants::FirstMailSlotTakeButton);
            placed_.emplace_back(&marker);
            return;
        }
    }
}

}  // namespace game::hud
