/*
 * Tracks press and hover state for a UI control and connects it to the event system's selection. A
 * press counts only while the control is interactable, and it also selects the object. Release is
 * accepted in either case, so a control disabled in mid-press does not stay pressed.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool Selectable::IsActive() const {
    return Enabled() && GetGameObject().ActiveInHierarchy();
}

bool Selectable::IsSelected() const {
    const EventSystem* system = EventSystem::current();
    // Selection lives in the event system and is looked up each time, so the select and deselect
    // handlers below have no state to update.
    return system && system->currentSelectedGameObject() == &GetGameObject();
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current(); system && IsInteractable()) system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnSelect(BaseEventData&) {}
void Selectable::OnDeselect(BaseEventData&) {}

}  // namespace platform
