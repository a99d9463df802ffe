/*
 * Turns presses, drags and directional moves into a value from 0 to 1 and lays the handle out
 * along its track. The pointer methods convert the screen position with TrackPoint, and new values
 * end in Set, which stores, redraws and then notifies. A press on the handle records in grab_
 * where it was taken; the drag that follows subtracts this, so the press has to come first.
 */
#include "platform/ui/widgets/Scrollbar.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

float Scrollbar::Snapped(float input) const {
    float clamped = Mathf::Clamp01(input);
    if (numberOfSteps > 1) {
        // numberOfSteps counts positions, so there is one gap fewer: with 5, an input of 0.6
        // becomes round(2.4) / 4 = 0.5.
        const float steps = static_cast<float>(numberOfSteps - 1);
        clamped = std::round(clamped * steps) / steps;
    }
    return clamped;
}

float Scrollbar::Value() const {
    return Snapped(value);
}

void Scrollbar::Set(float input, bool notify) {
    const float next = Snapped(input);
    if (value == next) return;
    // Stored before the listeners run, so one that sets the same value again stops at the test
    // above instead of looping.
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

void Scrollbar::SetSize(float input) {
    const float next = Mathf::Clamp01(input);
    if (size == next) return;
    size = next;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value = Snapped(value);
    size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() const {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisIndex();
    // The value runs over the room the handle leaves free. With value 0.25 and size 0.2 the handle
    // covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float start = Value() * (1 - size);
    handle->anchorMin[axis] = Reversed() ? 1 - start - size : start;
    handle->anchorMax[axis] = Reversed() ? 1 - start : start + size;
    handle->Sync();
}

bool Scrollbar::TrackPoint(const PointerEventData& eventData, float& along) const {
    const RectTransform* handle = handleRect.Get();
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return false;
    const Canvas* canvas = track->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                 canvas ? canvas->EventCamera() : nullptr, local))
        return false;
    const Rect r = track->rect();
    const int axis = AxisIndex();
    // A track without length would divide by zero below. The result is not clamped: a pointer off
    // the track gives less than 0 or more than 1, and Set clamps the value made from it.
    if (r.Size()[axis] <= 0) return false;
    along = (local[axis] - r.Position()[axis]) / r.Size()[axis];
    if (Reversed()) along = 1 - along;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsActive() || !IsInteractable()) return;
    float along = 0;
    if (!TrackPoint(eventData, along)) return;
    const float start = Value() * (1 - size);
    if (along >= start && along <= start + size) {
        grab_ = along - start;  // on the handle: it moves with the pointer from here
        return;
    }
    // Beside the handle: a page towards the press.
    grab_ = size * 0.5f;
    if (size >= 1) return;
    // The handle starts at value * (1 - size), so shifting it by its own size takes size / (1 -
    // size) of value: 0.25 for size 0.2. A full-size handle has left already, which keeps the
    // divisor above zero.
    const float page = size / (1 - size);
    SetValue(Value() + (along < start ? -page : page));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
    dragging_ = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    dragging_ = IsActive() && IsInteractable();
    float along = 0;
    // A drag that did not start on the handle takes it by its middle.
    if (dragging_ && TrackPoint(eventData, along)) {
        const float start = Value() * (1 - size);
        if (along < start || along > start + size) grab_ = size * 0.5f;
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActive() || !IsInteractable() || size >= 1) return;
    float along = 0;
    if (!TrackPoint(eventData, along)) return;
    // Solves start = value * (1 - size) for the value, with the pointer less grab_ as the start.
    SetValue((along - grab_) / (1 - size));
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    // Along its own axis a move steps the value; across it, it leaves for a neighbour.
    const bool horizontalMove = eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right;
    if (!IsActive() || !IsInteractable() || horizontalMove != (AxisIndex() == 0)) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool forward = eventData.moveDir == MoveDirection::Right || eventData.moveDir == MoveDirection::Up;
    const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
    // On a reversed bar the sign flips: Right lowers a RightToLeft value, so the handle still
    // moves the way that was pressed.
    SetValue(Value() + ((forward != Reversed()) ? step : -step));
    eventData.Use();
}

}  // namespace platform
