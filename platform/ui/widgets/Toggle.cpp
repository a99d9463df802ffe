/*
 * Clicks and submits both reach Set through Flip, and Set updates the state, the graphic, the
 * group and the listeners in that order. A toggle is in its group's list only while enabled, so it
 * joins and leaves in OnEnable and OnDisable.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(*this);
    group = WeakRef<ToggleGroup>(value);
    if (value && IsActive()) {
        value->RegisterToggle(*this);
        if (isOn) value->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    // An inactive toggle acts without its group: it can be turned off even where the group must
    // keep one on.
    ToggleGroup* members = IsActive() ? group.Get() : nullptr;
    // A group that must keep one on refuses to turn its only on toggle off.
    if (!value && members && !members->allowSwitchOff && members->ActiveToggles().size() <= 1) return;
    // Stored before anyone is told, so a listener that sets the same value again returns at the
    // first check.
    isOn = value;
    if (Graphic* shown = graphic.Get()) shown->SetEnabled(isOn);
    if (isOn && members) members->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* members = group.Get()) members->RegisterToggle(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* members = group.Get()) members->UnregisterToggle(*this);
}

}  // namespace platform
