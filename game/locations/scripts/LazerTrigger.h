#pragma once
// A laser held off until the player comes: when a body tagged "Player" enters
// the trigger volume, its laser object is switched on.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class LazerTrigger : public platform::Behaviour {
    HF_TYPE_BODY(LazerTrigger)
public:
    platform::WeakRef<platform::GameObject> lazer;

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(LazerTrigger, "Survival.Locations.LazerTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LazerTrigger, lazer)

} // namespace game
