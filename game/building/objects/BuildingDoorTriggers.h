#pragma once
// The three triggers of a door wall. The two way triggers open the door away
// from the side the player comes from, never both ways at once; the doorway
// trigger shuts it when the player leaves and puts the blocker back. Only
// colliders tagged "Player" count.

#include "platform/codec/Record.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BuildingDoorTrigger : public platform::Behaviour {
    HF_TYPE_BODY(BuildingDoorTrigger)
public:
    static constexpr const char* kOpenForward = "IsOpenForward";
    static constexpr const char* kOpenBackward = "IsOpenBackward";

    platform::WeakRef<platform::GameObject> door;
    platform::WeakRef<platform::GameObject> Blocker;
    platform::AudioClip* sound = nullptr;

    // Takes the door's animator and routes its own audio source to the music group.
    void Awake() override;

protected:
    static bool IsPlayer(const platform::Collider& other);
    bool Flag(const char* name) const;
    void SetFlag(const char* name, bool value);
    void SetBlocked(bool blocked);
    void PlaySound();

private:
    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<platform::AudioSource> audio_;
};
HF_TYPE(BuildingDoorTrigger, "Survival.Building.BuildingDoorTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingDoorTrigger, door, Blocker, sound)

// Opens the door backward, unless it stands open forward.
class BuildingDoorBackwardWayController : public BuildingDoorTrigger {
    HF_TYPE_BODY(BuildingDoorBackwardWayController)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(BuildingDoorBackwardWayController, "Survival.Building.BuildingDoorBackwardWayController",
        HF_BASES(BuildingDoorTrigger), .module = "Game")
HF_RECORD_DERIVED(BuildingDoorBackwardWayController, BuildingDoorTrigger)

// Opens the door forward, unless it stands open backward.
class BuildingDoorForwardWayController : public BuildingDoorTrigger {
    HF_TYPE_BODY(BuildingDoorForwardWayController)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(BuildingDoorForwardWayController, "Survival.Building.BuildingDoorForwardWayController", HF_BASES(BuildingDoorTrigger),
        .module = "Game")
HF_RECORD_DERIVED(BuildingDoorForwardWayController, BuildingDoorTrigger)

// Shuts whichever way the door stands open.
class BuildingDoorController : public BuildingDoorTrigger {
    HF_TYPE_BODY(BuildingDoorController)
public:
    void OnTriggerExit(platform::Collider& other) override;
};
HF_TYPE(BuildingDoorController, "Survival.Building.BuildingDoorController", HF_BASES(BuildingDoorTrigger), .module = "Game")
HF_RECORD_DERIVED(BuildingDoorController, BuildingDoorTrigger)

} // namespace game
