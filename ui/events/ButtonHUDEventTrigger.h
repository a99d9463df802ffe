#pragma once
// Reports each click of its button as a NamedData event named after this
// component's own object (so renaming the object renames the event).

#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::events {

class ButtonHUDEventTrigger : public platform::Behaviour {
    HF_TYPE_BODY(ButtonHUDEventTrigger)
public:
    // When unset, the button on the same object.
    platform::WeakRef<platform::Button> button;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
    platform::WeakRef<platform::Button> listening_;
};
HF_TYPE(ButtonHUDEventTrigger, "Tessary.Events.ButtonHUDEventTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ButtonHUDEventTrigger, button)

}  // namespace game::events
