/*
 * Keeps a value within its range and places the fill and the handle at its share of that range.
 * UpdateDrag turns the pointer's place on the track into a share from 0 to 1, which
 * SetNormalizedValue maps to a value; Set then stores it, redraws and notifies last. Reads clamp
 * again, because the public range fields can change without passing through Set.
 */
#include "platform/ui/widgets/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Numeric.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, minValue, maxValue);
    if (wholeNumbers) clamped = static_cast<float>(RoundToInt(clamped));
    return clamped;
}

float Slider::Value() const {
    return ClampValue(value);
}

float Slider::NormalizedValue() const {
    // A range without width has no meaningful share and would divide by zero, so it counts as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float normalized) {
    // With a range of 10 to 30, a share of 0.25 gives 15.
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
}

void Slider::Set(float input, bool notify) {
    const float next = ClampValue(input);
    if (value == next) return;
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value into range without notifying listeners.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const int axis = AxisIndex();
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill grows from the starting end: at 0.3 it covers 0 to 0.3, or 0.7 to 1 when
        // reversed. The handle below gets both anchors at the one moving edge.
        fill->anchorMin[axis] = Reversed() ? 1 - t : 0;
        fill->anchorMax[axis] = Reversed() ? 1 : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = Reversed() ? 1 - t : t;
        handle->anchorMax[axis] = handle->anchorMin[axis];
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the parent of the fill (or handle) when there is one.
    const RectTransform* track = nullptr;
    if (const RectTransform* moved = handleRect ? handleRect.Get() : fillRect.Get()) track = moved->ParentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const Canvas* canvas = track->GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, camera, local)) return;
    const Rect r = track->rect();
    const int axis = AxisIndex();
    const float extent = r.Size()[axis];
    if (extent <= 0) return;
    // A pointer at -20 on a track that starts at -50 and is 200 long gives 30 / 200 = 0.15, or
    // 0.85 when reversed. Past either end the share stays at the limit.
    float t = Mathf::Clamp01((local[axis] - r.Position()[axis]) / extent);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace platform
