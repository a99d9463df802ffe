#pragma once
// Holds a bunker door shut until the player comes near: on its first frame it
// disables the BunkerDoorObject among its parents; when a body tagged "Player"
// enters its trigger volume the door is enabled again and the door's portal
// lamp turns green. A trigger without a door among its parents is logged.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BunkerDoorObject;
class PortalLightController;

class OpenDoorTrigger : public platform::Behaviour {
    HF_TYPE_BODY(OpenDoorTrigger)
public:
    platform::WeakRef<PortalLightController> portalLight;

    BunkerDoorObject* Door() const { return door_.Get(); }
    void PlayerEntered();

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::WeakRef<BunkerDoorObject> door_;
};
HF_TYPE(OpenDoorTrigger, "Survival.Locations.OpenDoorTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OpenDoorTrigger, portalLight)

} // namespace game
