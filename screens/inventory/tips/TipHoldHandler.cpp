/*
 * Turns a press held long enough into a tip and the release into hiding it. A press starts a
 * routine that adds up frame time in held_ and, past the controller's hold time, calls the
 * subclass's ShowTip; the release passes TipId to the controller's Hide. The two must agree on the
 * id, because Hide ignores an id other than the one shown.
 */
#include "screens/inventory/tips/TipHoldHandler.h"

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/tips/TipPlace.h"
#include "screens/inventory/tips/TipPlacementUIController.h"

namespace game::inventory {

void TipHoldHandler::Awake() { FindController(); }

void TipHoldHandler::FindController() { controller_ = GetComponentInParent<TipPlacementUIController>(true); }

void TipHoldHandler::OnTransformParentChanged() {
    FindController();
    // The waiting routine sees this at its next check and ends without showing a tip.
    pressed_ = false;
}

TipPlace TipHoldHandler::Place() const {
    TipPlace place;
    place.Pivot = pivot;
    place.Anchor = anchor;
    const platform::RectTransform* at = tipAnchor.Get();
    // Without an anchor set in the scene the tip goes to the element itself.
    place.Transform = at ? &at->GetTransform() : &GetTransform();
    return place;
}

void TipHoldHandler::OnPointerDown(platform::PointerEventData&) {
    pressed_ = true;
    if (!controller_.Get()) return;
    held_ = 0;
    // An earlier routine still waiting would add to the same held_ and bring the tip up too soon.
    StopRoutine(hold_);
    hold_ = StartRoutine(HoldRoutine());
}

platform::Routine TipHoldHandler::HoldRoutine() {
    // The element may be destroyed between frames, so the loop tests this weak reference before it
    // reads pressed_.
    const platform::WeakRef<TipHoldHandler> self(this);
    while (self.Get() && pressed_) {
        // With a hold time of 0.35 and frames of 0.1 s the tests see 0, 0.1, 0.2, 0.3 and 0.4, and
        // the fifth shows the tip.
        if (controller_.Get() && held_ > controller_->HoldTime()) {
            ShowTip(*controller_.Get());
            co_return;
        }
        if (!controller_.Get()) co_return;
        held_ += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
}

void TipHoldHandler::OnPointerUp(platform::PointerEventData&) {
    if (pressed_)
        if (TipPlacementUIController* controller = controller_.Get()) controller->Hide(TipId());
    pressed_ = false;
}

void TipHandler::ShowTip(TipPlacementUIController& controller) { controller.ShowLocalized(nameKey, descriptionKey, Place()); }

// Empty when the object has no stat row or the row has no stat.
std::string StatTipHandler::TipId() const {
    const auto* row = GetComponent<ExperienceStatUI>();
    const Stat* stat = row ? row->CurrentStat() : nullptr;
    return stat ? stat->definition().StatNameLocalize() : std::string();
}

// Show records the name as the id, so the name passed is TipId itself.
void StatTipHandler::ShowTip(TipPlacementUIController& controller) { controller.Show(TipId(), std::string(), Place()); }

} // namespace game::inventory
