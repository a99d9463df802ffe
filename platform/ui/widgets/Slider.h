#pragma once
// A value between minValue and maxValue, set by code or by pressing and
// dragging along the slider. The value is clamped (and rounded with
// wholeNumbers); onValueChanged fires only when it changes. The fill rect's
// anchors and the handle's follow the normalised value.

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    HF_TYPE_BODY(Slider)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    WeakRef<RectTransform> fillRect;
    WeakRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneEvent<float> onValueChanged;

    float Value() const;
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    HF_RECORD_FRIEND(Slider)
    void Set(float value, bool notify);
    float ClampValue(float input) const;
    void UpdateVisuals() const;
    void UpdateDrag(const PointerEventData& eventData);
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int AxisIndex() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float value = 0;
};

HF_TYPE(Slider, "Platform.UI.Slider", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(Slider, Selectable, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value,
                  onValueChanged)

}  // namespace platform
