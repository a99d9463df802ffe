#pragma once
// Trigger volumes that tell the player why something does not work yet: the
// player walking in gets a message on the bus, the localised text of the
// component's key.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Collider;
}

namespace game {

class PlayerMessageTrigger : public platform::Behaviour {
    HF_TYPE_BODY(PlayerMessageTrigger)
public:
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    virtual const char* MessageKey() const = 0;
};
HF_TYPE(PlayerMessageTrigger, "Survival.Locations.PlayerMessageTrigger", HF_BASES(platform::Behaviour),
        .module = "Game")

// A generator that cannot be repaired here.
class DisabledContent : public PlayerMessageTrigger {
    HF_TYPE_BODY(DisabledContent)
protected:
    const char* MessageKey() const override { return "Repair_Popup/Generator_unavailable"; }
};
HF_TYPE(DisabledContent, "Survival.Locations.DisabledContent", HF_BASES(PlayerMessageTrigger), .module = "Game")

// A door without power.
class DisabledDoorMessage : public PlayerMessageTrigger {
    HF_TYPE_BODY(DisabledDoorMessage)
protected:
    const char* MessageKey() const override { return "EventShowMessage/Message_door_powered_down"; }
};
HF_TYPE(DisabledDoorMessage, "Survival.Locations.DisabledDoorMessage", HF_BASES(PlayerMessageTrigger),
        .module = "Game")

} // namespace game
