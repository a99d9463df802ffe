/*
 * Moves a content rectangle behind a view, measuring both in the view's local space. Bounds takes
 * the measurements, and ClampOffset tells how far a position misses the edges. Drags, the wheel,
 * the spring and coasting all write through SetContentPosition, while scrollbars and normalised
 * positions go through SetNormalized; both notify only when the content moves. Each LateUpdate
 * takes in scrollbar moves, then tracks the drag's speed or moves released content, and last
 * writes the result back to the bars.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Scrollbar.h"

namespace platform {

const RectTransform* ScrollRect::ViewRect() const {
    if (const RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

// Gives both rectangles in the view's space. On false, for a missing view or content, the outputs
// hold nothing usable.
bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    const RectTransform* viewRect = ViewRect();
    const RectTransform* moved = content.Get();
    if (!viewRect || !moved) return false;
    view = viewRect->rect();
    viewRect->Sync();
    const auto corners = moved->GetWorldCorners();
    const Transform& viewTransform = viewRect->GetTransform();
    // Starting from the infinities lets the first corner set both ends. Taking the extremes of all
    // corners gives an upright box even for rotated content.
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

// 0 shows the content's left or bottom end, 1 its right or top. With a view from 0 to 100 and
// content from -50 to 250, 200 units are hidden and the position is 50 / 200 = 0.25.
Vector2 ScrollRect::NormalizedPosition() const {
    Rect view;
    Rect bounds;
    if (!Bounds(view, bounds)) return Vector2::Zero();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 0.001f) {
            out[axis] = view.Min()[axis] > bounds.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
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
    // The inverse of NormalizedPosition: with the view at 0 to 100, content at -50 to 250 and
    // value 0.5, the content's start belongs at -100, a shift of -50. value is not clamped here.
    const float targetMin = view.Min()[axis] - value * hidden;
    const float shift = targetMin - bounds.Min()[axis];
    if (Mathf::Abs(shift) < 0.001f) return;
    moved->anchoredPosition[axis] += shift;
    moved->Sync();
    onValueChanged.Invoke(NormalizedPosition());
}

// Each axis moves and notifies by itself, so one call can fire onValueChanged twice.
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

// The correction to add to position so that the content covers the view again; zero on an axis
// that fits or does not scroll. Nothing is moved: the current bounds are shifted by the difference
// between position and the present one.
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
            // With the view at 0 to 100 and content that would lie at 30 to 330, a gap of 30 opens
            // at the start, so the offset is -30.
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
    // An axis that does not scroll keeps its present coordinate, whatever the caller asked for.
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
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                   canvas ? canvas->EventCamera() : nullptr, local);
}

// Stops coasting before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !ScreenToView(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    // Speed is measured from here, so movement before the drag does not count towards it.
    previousPosition_ = contentStart_;
    hasPrevious_ = true;
    velocity_ = Vector2::Zero();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || !ScreenToView(eventData, local)) return;
    // Measured from where the drag began rather than from the last event, so the weakened pull
    // past an edge is not applied on top of itself.
    Vector2 position = contentStart_ + (local - pointerStart_);
    if (movementType == MovementType::Elastic) {
        // Past an edge the pull weakens the further it goes: the content follows
        // the pointer less and less, never more than half the view beyond.
        const Vector2 offset = ClampOffset(position);
        const RectTransform* view = ViewRect();
        const Vector2 size = view ? view->rect().Size() : Vector2::Zero();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] == 0 || size[axis] <= 0) continue;
            // Takes the overshoot off and puts the weakened one back: in a view of 200, a drag 100
            // past the edge has offset -100 and pull 50, so the content ends 50 past it.
            position[axis] += offset[axis] + ElasticPull(-offset[axis], size[axis]);
        }
    }
    SetContentPosition(position, movementType == MovementType::Clamped);
}

// Follows small overshoots almost fully and nears half of viewSize for large ones, keeping the
// sign. viewSize must be above zero, or a zero overshoot would divide zero by zero; OnDrag skips
// such axes.
float ScrollRect::ElasticPull(float overshoot, float viewSize) {
    const float limit = viewSize * 0.5f;
    return overshoot * limit / (limit + std::fabs(overshoot));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // What the drag left past the edges springs back, and its speed carries on, in LateUpdate.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!moved || !IsActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // A view that scrolls one way only takes the wheel's main turn that way.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // A notch moves the content kWheelStep units at sensitivity 1; turning the
    // wheel away from the user shows what is above.
    constexpr float kWheelStep = 20.0f;
    Vector2 position = moved->anchoredPosition;
    position.x += delta.x * scrollSensitivity * kWheelStep;
    position.y -= delta.y * scrollSensitivity * kWheelStep;
    velocity_ = Vector2::Zero();
    // Elastic content is clamped here too, so the wheel does not push it past an edge to spring
    // back.
    SetContentPosition(position, movementType != MovementType::Unrestricted);
    eventData.Use();
}

void ScrollRect::OnEnable() {
    hasPrevious_ = false;
    // -1 means no value has been recorded, so the first sync writes to the bars without taking
    // their values as moves.
    barValues_[0] = barValues_[1] = -1;
    SyncScrollbars();
}

// The scrollbar handle's size: a view of 100 over content of 400 gives 0.25. Content that cannot
// be measured or has no extent counts as fully visible.
float ScrollRect::VisibleShare(int axis) const {
    Rect view;
    Rect bounds;
    if (!Bounds(view, bounds) || bounds.Size()[axis] <= 0) return 1;
    return Mathf::Clamp01(view.Size()[axis] / bounds.Size()[axis]);
}

void ScrollRect::SyncScrollbars() {
    Scrollbar* bars[2] = {horizontal ? horizontalScrollbar.Get() : nullptr, vertical ? verticalScrollbar.Get() : nullptr};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // A bar the player moved since we set it moves the content.
        if (barValues_[axis] >= 0 && bar->Value() != barValues_[axis]) {
            SetNormalized(axis, bar->Value());
            velocity_[axis] = 0;
        }
    }
    // Read after the bars' own moves are applied; otherwise the loop below would set a moved bar
    // back to its old place.
    const Vector2 normalized = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        bar->SetSize(VisibleShare(axis));
        bar->SetValueWithoutNotify(normalized[axis]);
        // Records what the bar reports, not what was written, so an adjustment by the bar itself
        // is not taken for a player's move.
        barValues_[axis] = bar->Value();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    SyncScrollbars();
    // Unscaled time, so the spring and coasting go on when the game's time scale is zero.
    const float dt = Time::unscaledDeltaTime();
    // The first frame after enabling has no earlier position to measure a speed from.
    if (!hasPrevious_) {
        previousPosition_ = moved->anchoredPosition;
        hasPrevious_ = true;
    }
    if (dragging_ && dt > 0) {
        // The drag's speed, smoothed over the last frames: what a release leaves moving.
        const Vector2 frameVelocity = (moved->anchoredPosition - previousPosition_) / dt;
        // At a dt of 0.02 the new speed counts for 0.2 of the blend; from 0.1 seconds up it
        // replaces the old one outright.
        velocity_ = inertia ? Vector2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10)) : Vector2::Zero();
    } else if (!dragging_ && dt > 0) {
        // Zero unless the movement is Elastic, so the spring branch below runs for that type
        // alone.
        const Vector2 offset = movementType == MovementType::Elastic ? ClampOffset(moved->anchoredPosition) : Vector2::Zero();
        Vector2 position = moved->anchoredPosition;
        bool changed = false;
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
                velocity_[axis] = 0;
                continue;
            }
            if (std::fabs(offset[axis]) > 0.001f) {
                // Past an edge: a critically damped spring back to it.
                float speed = velocity_[axis];
                const float target = position[axis] + offset[axis];
                // SmoothDamp updates speed through its reference, so it must be stored back for
                // the next frame. The floor keeps an elasticity of zero from giving a zero
                // smoothing time.
                position[axis] = Mathf::SmoothDamp(position[axis], target, speed, std::max(elasticity, 0.001f),
                                                   Mathf::Infinity, dt);
                // The spring only approaches its target, so the last hundredth is closed by hand
                // to end the motion.
                if (std::fabs(target - position[axis]) < 0.01f) {
                    position[axis] = target;
                    speed = 0;
                }
                velocity_[axis] = speed;
                changed = true;
            } else if (inertia && velocity_[axis] != 0) {
                // The power makes the slowing independent of frame rate: at a rate of 0.25, half a
                // second leaves half the speed, and a full second leaves a quarter however it is
                // split into frames.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
                changed = true;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (changed) {
            const Vector2 wanted = position;
            SetContentPosition(position, movementType == MovementType::Clamped);
            // Held at an edge: the coasting stops there.
            for (int axis = 0; axis < 2; ++axis)
                if (std::fabs(moved->anchoredPosition[axis] - wanted[axis]) > 0.001f) velocity_[axis] = 0;
        }
    }
    // Taken after this frame's movement, so the next difference covers only what happens from here
    // on.
    previousPosition_ = moved->anchoredPosition;
    // The second sync shows the final position and records it, so the next frame does not mistake
    // this movement for a move of the bar.
    SyncScrollbars();
}

}  // namespace platform
