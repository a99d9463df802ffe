#pragma once
// Input bound to the trigger on the same object. The base reports the pointer
// over the trigger (TriggerUtility) and restores the default cursor when the
// pointer leaves; its Use toggles the trigger. TriggerInputHandler adds a key
// (the player's trigger handler uses the selected trigger in the frame it goes
// down), pointer clicks when useOnClick is set, and a cursor while hovered.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyName.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "ui/general/CursorIcon.h"
#include "ui/general/ITriggerInputHandler.h"

namespace game::general {

class TriggerBase;

class TriggerInputHandlerBase : public platform::Behaviour,
                                public ITriggerInputHandler,
                                public platform::IPointerEnterHandler,
                                public platform::IPointerExitHandler,
                                public platform::IPointerClickHandler {
    HF_TYPE_BODY(TriggerInputHandlerBase)
public:
    TriggerBase* trigger() const { return trigger_.Get(); }

    TriggerActionInfo actionInfo() const override { return {}; }
    bool AreKeysDown() const override { return false; }
    // Toggles the trigger; nothing without one.
    void Use() override;
    std::string ToString() const override { return {}; }

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData&) override {}

protected:
    // Finds the trigger of the same object; logs an error without one.
    void Awake() override;

    platform::WeakRef<TriggerBase> trigger_;
};
HF_TYPE(TriggerInputHandlerBase, "Tessary.General.TriggerInputHandlerBase", HF_BASES(platform::Behaviour),
        .creatable = false)

class TriggerInputHandler : public TriggerInputHandlerBase {
    HF_TYPE_BODY(TriggerInputHandler)
public:
    bool useOnClick = false;
    platform::KeyCode keyCode = platform::KeyCode::None;
    bool changeCursorOnHover = true;
    CursorIcon cursorIcon;

    // The key's name (also "None"), and no icon.
    TriggerActionInfo actionInfo() const override;
    // False without a key; else whether it went down in this frame.
    bool AreKeysDown() const override;
    // The key's name, "None" without one.
    std::string ToString() const override;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
};
HF_TYPE(TriggerInputHandler, "Tessary.General.TriggerInputHandler", HF_BASES(TriggerInputHandlerBase))
HF_RECORD(TriggerInputHandler, useOnClick, keyCode, changeCursorOnHover)

}  // namespace game::general
