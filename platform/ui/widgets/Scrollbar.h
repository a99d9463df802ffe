#pragma once
// A bar whose handle stands for the visible part of something longer: size is
// the handle's share of the track (0 to 1) and value its place along what is
// left (0 at the start of the direction, 1 at its end). Dragging the handle
// moves the value with the pointer; a press on the track beside the handle
// moves it a page (one handle's size) towards the press. With numberOfSteps
// above 1 the value snaps to that many even steps. onValueChanged fires only
// when the value changes. A scroll view with this bar keeps the two in step.

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    HF_TYPE_BODY(Scrollbar)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    WeakRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    SceneEvent<float> onValueChanged;

    float Value() const;
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float Size() const { return size; }
    void SetSize(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnEnable() override;

private:
    HF_RECORD_FRIEND(Scrollbar)
    void Set(float input, bool notify);
    float Snapped(float input) const;
    void UpdateVisuals() const;
    // The pointer's place along the track, 0 to 1 in the bar's direction.
    bool TrackPoint(const PointerEventData& eventData, float& along) const;
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int AxisIndex() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float value = 0;
    float size = 0.2f;
    // Where on the handle the drag took it, as a share of the track.
    float grab_ = 0;
    bool dragging_ = false;
};

HF_TYPE(Scrollbar, "Platform.UI.Scrollbar", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(Scrollbar, Selectable, handleRect, direction, value, size, numberOfSteps, onValueChanged)

}  // namespace platform
