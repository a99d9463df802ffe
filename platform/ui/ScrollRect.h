#pragma once
// A view that moves its content by dragging. Normalised positions run from 0
// (bottom or left) to 1 (top or right). Clamped movement keeps the content
// covering the view; Elastic is clamped when the drag ends (no spring is
// simulated); Unrestricted never clamps.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/SceneEvent.h"

namespace platform {

class RectTransform;
struct Rect;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    HF_TYPE_BODY(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;  // its own rect when none
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    SceneEvent<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Stops a drag in progress.
    void StopMovement() { dragging_ = false; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    const RectTransform* ViewRect() const;
    // The content's rectangle in the view's local units.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    bool ScreenToView(const PointerEventData& eventData, Vector2& local) const;
    void SetContentPosition(Vector2 position, bool clamp);
    Vector2 ClampOffset(Vector2 position) const;
    void SetNormalized(int axis, float value);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

HF_TYPE(ScrollRect, "Platform.UI.ScrollRect", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(ScrollRect, content, viewport, horizontal, vertical, movementType, onValueChanged)

}  // namespace platform
