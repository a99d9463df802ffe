/*
 * Keeps the door's state in two animator flags, which triggers wired to the same door share. The
 * way triggers raise one flag each on entry, and the doorway trigger lowers whichever is up on
 * exit. Awake looks up the animator and audio source that the helpers use, and each helper does
 * nothing when its object is missing.
 */
#include "game/building/objects/BuildingDoorTriggers.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

void BuildingDoorTrigger::Awake() {
    if (platform::GameObject* doorObject = door.Get()) animator_ = doorObject->GetComponent<platform::Animator>();
    audio_ = GetComponent<platform::AudioSource>();
    if (!audio_) return;
    // A failure to route the sound is logged and goes no further, so the trigger keeps its audio
    // source and the door still works.
    try {
        audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(audio_.Get());
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

bool BuildingDoorTrigger::IsPlayer(const platform::Collider& other) { return other.CompareTag("Player"); }

// A missing animator reads as false, the same as a flag that is not set.
bool BuildingDoorTrigger::Flag(const char* name) const {
    platform::Animator* animator = animator_.Get();
    return animator && animator->GetBool(name);
}

void BuildingDoorTrigger::SetFlag(const char* name, bool value) {
    if (platform::Animator* animator = animator_.Get()) animator->SetBool(name, value);
}

void BuildingDoorTrigger::SetBlocked(bool blocked) {
    if (platform::GameObject* blocker = Blocker.Get()) blocker->SetActive(blocked);
}

void BuildingDoorTrigger::PlaySound() {
    if (platform::AudioSource* source = audio_.Get(); source && sound) source->PlayOneShot(*sound, 1.0f);
}

void BuildingDoorBackwardWayController::OnTriggerEnter(platform::Collider& other) {
    // The opposite flag blocks this way. A player who came in through the forward trigger has set
    // IsOpenForward, so crossing this trigger on the way out does not swing the door back.
    if (!IsPlayer(other) || Flag(kOpenForward)) return;
    SetFlag(kOpenBackward, true);
    SetBlocked(false);
    PlaySound();
}

void BuildingDoorForwardWayController::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayer(other) || Flag(kOpenBackward)) return;
    SetFlag(kOpenForward, true);
    SetBlocked(false);
    PlaySound();
}

void BuildingDoorController::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayer(other)) return;
    for (const char* way : {kOpenForward, kOpenBackward}) {
        // Leaving a door that is already shut changes nothing and makes no sound.
        if (!Flag(way)) continue;
        SetFlag(way, false);
        PlaySound();
        SetBlocked(true);
    }
}

} // namespace game
