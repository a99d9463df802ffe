#pragma once
// An on/off switch. onValueChanged fires only when the value changes. In a
// group, turning one toggle on turns the others off; a group that does not
// allow switching off keeps its on toggle on when it is clicked.

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    HF_TYPE_BODY(Toggle)
public:
    WeakRef<Graphic> graphic;  // shown while on
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return group.Get(); }
    // Leaves the old group and joins the new one (either may be null).
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    HF_RECORD_FRIEND(Toggle)
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void Flip();

    bool isOn = true;
    WeakRef<ToggleGroup> group;
};

HF_TYPE(Toggle, "Platform.UI.Toggle", HF_BASES(Selectable), .module = "Platform")
HF_RECORD_DERIVED(Toggle, Selectable, isOn, group, graphic, onValueChanged)

}  // namespace platform
