#pragma once
// A hazard behind a door: when the player walks in while the card door or
// the plain door is open (or the trigger guards no door), every effect
// starts, with its sound, and its box volume starts to hurt. StopHazard
// ends them all.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class ParticleSystem;
} // namespace platform

namespace game {

class CardAccessObject;
class DoorObject;

class DoorHazardTrigger : public platform::Behaviour {
    HF_TYPE_BODY(DoorHazardTrigger)
public:
    // Scene settings: each effect carries its sound and its box volume.
    std::vector<platform::WeakRef<platform::ParticleSystem>> effects;
    platform::WeakRef<CardAccessObject> cardAccessDoor;
    platform::WeakRef<DoorObject> door;

    bool HazardOn() const { return on_; }
    void PlayerEntered();
    void StopHazard();
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void SetHazard(bool on);

    bool on_ = false;
};
HF_TYPE(DoorHazardTrigger, "Survival.Hazards.DoorHazardTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DoorHazardTrigger, effects, cardAccessDoor, door)

} // namespace game
