#pragma once
// A view that moves its content by dragging and by the mouse wheel. Normalised
// positions run from 0 (bottom or left) to 1 (top or right). Clamped movement
// keeps the content covering the view; Elastic lets a drag pull it past its
// edge against a growing resistance and springs it back once released (in
// about `elasticity` seconds); Unrestricted never holds it. With inertia a
// flick keeps the content moving after release, its speed falling to
// decelerationRate of itself each second. Scrollbars show the visible share
// and place of the content, and dragging them moves it. The movement runs on
// real time, after the frame's updates.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/SceneEvent.h"

namespace platform {

class RectTransform;
class Scrollbar;
struct Rect;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    HF_TYPE_BODY(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;  // its own rect when none
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    WeakRef<Scrollbar> horizontalScrollbar;
    WeakRef<Scrollbar> verticalScrollbar;
    SceneEvent<Vector2> onValueChanged;

    // The content's speed in the view's units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // How far past its edge content pulled overshoot units beyond it is shown,
    // in a view viewSize long along that axis: as far at first, then less and
    // less, approaching half the view.
    static float ElasticPull(float overshoot, float viewSize);
    // Stops a drag in progress and any coasting.
    void StopMovement() {
        dragging_ = false;
        velocity_ = Vector2::Zero();
    }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    const RectTransform* ViewRect() const;
    // The content's rectangle in the view's local units.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    bool ScreenToView(const PointerEventData& eventData, Vector2& local) const;
    void SetContentPosition(Vector2 position, bool clamp);
    Vector2 ClampOffset(Vector2 position) const;
    void SetNormalized(int axis, float value);
    // Scrollbar values moved by the player move the content; then the bars show where it is.
    void SyncScrollbars();
    float VisibleShare(int axis) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    // The values the bars were last given, to tell the player's moves from ours.
    float barValues_[2] = {-1, -1};
};

HF_TYPE(ScrollRect, "Platform.UI.ScrollRect", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
          scrollSensitivity, horizontalScrollbar, verticalScrollbar, onValueChanged)

}  // namespace platform
