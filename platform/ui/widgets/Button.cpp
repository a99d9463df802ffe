/*
 * Clicks and submits share one guard, so an inactive or non-interactable button raises onClick for
 * neither.
 */
#include "platform/ui/widgets/Button.h"

namespace platform {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace platform
