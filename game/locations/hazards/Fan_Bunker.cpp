/*
 * Starts and stops a fan by setting animator triggers and playing or stopping its sound, with
 * turning_ holding the last request. Both paths call Find first, so neither depends on Start
 * having run.
 */
#include "game/locations/hazards/Fan_Bunker.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace game {

void Fan_Bunker::Find() {
    if (found_) return;
    // Set before the search, so a fan without sound or animator is not searched again on each
    // call.
    found_ = true;
    sound_ = platform::WeakRef<platform::AudioSource>(GetComponentInChildren<platform::AudioSource>(true));
    animator_ = platform::WeakRef<platform::Animator>(GetComponentInChildren<platform::Animator>(true));
}

void Fan_Bunker::Start() { StartFan(); }

void Fan_Bunker::StartFan() {
    Find();
    turning_ = true;
    if (platform::Animator* animator = animator_.Get()) animator->SetTrigger("Loop");
    if (platform::AudioSource* sound = sound_.Get()) {
        sound->volume = kVolume;
        sound->loop = true;
        sound->Play();
    }
}

void Fan_Bunker::StopFan() {
    Find();
    turning_ = false;
    if (platform::Animator* animator = animator_.Get()) animator->SetTrigger("Stop");
    if (platform::AudioSource* sound = sound_.Get()) sound->Stop();
}

} // namespace game
