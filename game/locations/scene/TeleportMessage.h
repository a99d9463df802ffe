#pragma once
// A zone in front of a portal: the player walking in is told that the
// portal is working.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Collider;
}

namespace game {

class TeleportMessage : public platform::Behaviour {
    HF_TYPE_BODY(TeleportMessage)
public:
    static constexpr const char* kMessageKey = "EventShowMessage/Message_portal_enable";

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(TeleportMessage, "Survival.Traps.TeleportMessage", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TeleportMessage)

} // namespace game
