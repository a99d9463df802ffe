/*
 * Runs one area's blast as a routine that Explode starts; warning, sound and explosion are each
 * optional, and an unset one is skipped while the rest still happens.
 */
#include "game/actors/boss/ShootAreaSettings.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace game {

void ShootAreaSettings::Start() {
    // Sends the blast through the mixer's Sound group instead of straight to the output.
    if (platform::AudioSource* source = audioSource.Get())
        source->outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
}

void ShootAreaSettings::Explode() {
    if (platform::GameObject* warning = warningObject.Get()) warning->SetActive(true);
    StartRoutine(ExplosiveEffects());
}

platform::Routine ShootAreaSettings::ExplosiveEffects() {
    co_await platform::WaitSeconds(delay);
    if (platform::GameObject* warning = warningObject.Get()) warning->SetActive(false);
    if (platform::AudioSource* source = audioSource.Get()) source->Play();
    if (platform::GameObject* explosion = explosionObject.Get()) explosion->SetActive(true);
}

} // namespace game
