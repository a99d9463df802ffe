#pragma once
// A door that jams: using it plays its jam, sparks its electric trap (the
// "OneHitElectro" animation event) and, two seconds later, tells the player to
// look for another door. A jammed door keeps blocking the way (obstacle on,
// closed look) while it reads as open ("DoorOpen", unusable), so the location
// record keeps it jammed; restored, it jams again without the message.

#include "game/locations/doors/BunkerDoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class AudioSource;
} // namespace platform

namespace game {

class ElectricTrap;

class DoorObjectUnableToFix : public BunkerDoorObject {
    HF_TYPE_BODY(DoorObjectUnableToFix)
public:
    static constexpr const char* kMessageTerm = "EventShowMessage/Message_ToFindOnotherDoor";
    static constexpr float kMessageDelay = 2.0f;

    // Scene settings.
    platform::WeakRef<ElectricTrap> doorTrap;
    platform::WeakRef<platform::AudioSource> jamSound;
    float loopInterval = 3.0f;
    platform::WeakRef<platform::Animator> animator;
    bool looping = true;

    void Interact() override;
    // The restore of a jammed door.
    void OpenSilently() override;
    // Jammed doors never open.
    void Open() override {}
    // Pulses the electric trap at once, if it still exists: armed now, off
    // again after its re-arm delay.
    void OneHitElectro();
    void Jam();

private:
    platform::Routine JammedRoutine();
    platform::Routine LoopRoutine();
    platform::Routine MessageRoutine();
    platform::Animator* Machine();
};
HF_TYPE(DoorObjectUnableToFix, "Survival.Interactables.DoorObjectUnableToFix", HF_BASES(BunkerDoorObject),
        .module = "Game")
HF_RECORD_DERIVED(DoorObjectUnableToFix, BunkerDoorObject, doorTrap, jamSound, loopInterval, animator, looping)

} // namespace game
