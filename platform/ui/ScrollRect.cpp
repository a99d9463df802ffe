/*
 * Scrolls by changing the content's anchoredPosition, and measures the result by bringing the
 * content's world corners into the view's local space. A drag records the pointer and content
 * positions at its start, and each later step places the content by the total pointer travel since
 * then. Drags go through SetContentPosition, which applies the axis switches and optional
 * clamping; the normalised setters go through SetNormalized, which applies neither. Both raise
 * onValueChanged only after they have moved the content.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

const RectTransform* ScrollRect::ViewRect() const {
    if (const RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    const RectTransform* viewRect = ViewRect();
    const RectTransform* moved = content.Get();
    if (!viewRect || !moved) return false;
    view = viewRect->rect();
    // GetWorldCorners syncs the content's own chain, but the viewport need not be part of it, so
    // the view is synced separately.
    viewRect->Sync();
    const auto corners = moved->GetWorldCorners();
    const Transform& viewTransform = viewRect->GetTransform();
    // Inverted infinities let the first corner replace both limits. All four corners are needed
    // because the content may be rotated relative to the view.
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& c : corners) {
        const Vector3 local = viewTransform.InverseTransformPoint(c);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    contentBounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view;
    Rect bounds;
    if (!Bounds(view, bounds)) return Vector2::Zero();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the answer is one of the two
        // ends: 1 if the content starts below or left of the view's start, otherwise 0.
        if (hidden <= 0.001f) {
            out[axis] = view.Min()[axis] > bounds.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
            // A view from 0 to 100 over content from -50 to 250 hides 200 units, giving (0 + 50) /
            // 200 = 0.25. The result is not limited, so content dragged past an end reads below 0
            // or above 1.
            out[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Rect view;
    Rect bounds;
    RectTransform* moved = content.Get();
    if (!Bounds(view, bounds) || !moved) return;
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // NormalizedPosition solved for the content's lower edge. With a view from 0 to 100 and
    // content from -50 to 250, a value of 1 gives a target of -200 and a shift of -150, so the
    // content's far edge lands on the view's at 100.
    const float targetMin = view.Min()[axis] - value * hidden;
    const float shift = targetMin - bounds.Min()[axis];
    // A listener that writes the reported position straight back stops here, so the event does not
    // keep raising itself.
    if (Mathf::Abs(shift) < 0.001f) return;
    moved->anchoredPosition[axis] += shift;
    moved->Sync();
    onValueChanged.Invoke(NormalizedPosition());
}

// The axes are applied one after the other, so listeners may be called twice, the first time with
// y still at its old value.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

// Returns the correction to add to a proposed position, without moving the content: it measures
// the current bounds and slides them by the proposed change. With a view from 0 to 100 and content
// from 0 to 300 at position 0, proposing 20 opens a gap of 20 at the start and returns -20.
Vector2 ScrollRect::ClampOffset(Vector2 position) const {
    Rect view;
    Rect bounds;
    const RectTransform* moved = content.Get();
    if (!Bounds(view, bounds) || !moved) return Vector2::Zero();
    const Vector2 shift = position - moved->anchoredPosition;
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float min = bounds.Min()[axis] + shift[axis];
        const float max = bounds.Max()[axis] + shift[axis];
        if (max - min <= view.Size()[axis]) {
            // Content smaller than the view sits at its start: the left, or the top.
            offset[axis] = axis == 0 ? view.Min()[axis] - min : view.Max()[axis] - max;
        } else if (min > view.Min()[axis]) {
            // Content larger than the view can leave a gap on one side at most, so a single
            // correction per axis is enough.
            offset[axis] = view.Min()[axis] - min;
        } else if (max < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position, bool clamp) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    if (clamp) position += ClampOffset(position);
    // Locked axes are restored after clamping, so neither the drag nor the correction can move
    // them.
    if (!horizontal) position.x = moved->anchoredPosition.x;
    if (!vertical) position.y = moved->anchoredPosition.y;
    if (position.x == moved->anchoredPosition.x && position.y == moved->anchoredPosition.y) return;
    moved->anchoredPosition = position;
    moved->Sync();
    onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::ScreenToView(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = ViewRect();
    if (!view) return false;
    const Canvas* canvas = view->GetComponentInParent<Canvas>();
    // Without a canvas above the view, the null camera makes screen pixels count as world units,
    // as on an overlay.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                   canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A new press starts with no drag, so OnDrag ignores movement until OnBeginDrag has recorded
    // its starting points.
    dragging_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !ScreenToView(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || !ScreenToView(eventData, local)) return;
    // Measured from the start of the drag and not from the last step, so travel lost to clamping
    // does not pile up and the content follows again once the pointer returns. A pointer going
    // from 10 to 35 moves content that began at -50 to -25.
    SetContentPosition(contentStart_ + (local - pointerStart_), movementType == MovementType::Clamped);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // Clamped movement was limited at every step and Unrestricted stays where it was left. If the
    // content still covers the view, the correction is zero and no event is raised.
    if (movementType == MovementType::Elastic && content) SetContentPosition(content->anchoredPosition, true);
}

}  // namespace platform
