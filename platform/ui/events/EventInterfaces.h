#pragma once
// The handler interfaces a component implements to receive pointer and
// selection events, and the keyboard's and gamepad's move, submit and
// cancel. A pointer event goes to the nearest object up the
// hierarchy from the hit that has a handler, and there to every enabled
// handler component of that kind.

namespace platform {

class AxisEventData;
class BaseEventData;
class PointerEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define HF_UI_HANDLER(Name, Method, Data)                 \
    class Name : public virtual IEventSystemHandler {     \
    public:                                               \
        virtual void Method(Data& eventData) = 0;         \
    };

HF_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
HF_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
HF_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
HF_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
HF_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
HF_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
HF_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
HF_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
HF_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
HF_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
HF_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
HF_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
HF_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
HF_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)
HF_UI_HANDLER(IMoveHandler, OnMove, AxisEventData)
HF_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)

#undef HF_UI_HANDLER

}  // namespace platform
