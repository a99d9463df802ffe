#pragma once
// The base of the widgets a player works: interactable unless switched off or
// a canvas group above says otherwise. A press on an interactable selectable
// selects it; keyboard and gamepad moves go from the selected one to its
// neighbour (see Navigation).
//
// Its state, drawn as a tint of targetGraphic (transition ColorTint): Disabled
// when not interactable, else Pressed while the pointer holds it, else Selected
// while it is the event system's selection, else Highlighted while the pointer
// is over it, else Normal.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/ColorBlock.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/Navigation.h"

namespace platform {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    HF_TYPE_BODY(Selectable)
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable = true;
    WeakRef<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;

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
    SelectionState CurrentSelectionState() const;

    // The neighbour a move in that direction reaches (null when none).
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The active, interactable selectable nearest along direction (screen axes,
    // y up), seen from this one's centre; null when none lies that way.
    Selectable* FindSelectable(Vector2 direction) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Moves the tint towards the current state's colour; instant makes it land now.
    void RefreshTint(bool instant);

private:
    bool pressed_ = false;
    bool hovered_ = false;
    // The fade of the tint: from, to, and how far along (seconds).
    Color tintFrom_{1, 1, 1, 1};
    Color tintTo_{1, 1, 1, 1};
    float fadeElapsed_ = 0;
    WeakRef<Graphic> tinted_;
};

HF_TYPE(Selectable, "Platform.UI.Selectable", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Selectable, interactable, targetGraphic, transition, colors, navigation)

}  // namespace platform
