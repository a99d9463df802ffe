#pragma once
// The base of the widgets a player works: interactable unless switched off or
// a canvas group above says otherwise. A press on an interactable selectable
// selects it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    HF_TYPE_BODY(Selectable)
public:
    bool interactable = true;
    WeakRef<Graphic> targetGraphic;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Enabled on an active object.
    bool IsActive() const;

    // The event system's selection is this object.
    bool IsSelected() const;
    void Select();

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

HF_TYPE(Selectable, "Platform.UI.Selectable", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Selectable, interactable, targetGraphic)

}  // namespace platform
