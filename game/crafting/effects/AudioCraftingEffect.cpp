/*
 * Starts and stops a looped sound on a child object, depending on the caller's flag and the
 * distance to the player. SetActive is meant to be called repeatedly: each call measures the
 * distance again, so a player who walks away silences the sound at the next call. The weak
 * references to the object and its source are set and cleared together.
 */
#include "game/crafting/effects/AudioCraftingEffect.h"

#include <limits>

#include "game/player/PlayerMovementController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

void AudioCraftingEffect::RemoveSound() {
    if (platform::GameObject* sound = soundObject_.Get(); sound && !platform::IsDestroyed(sound))
        platform::Destroy(*sound);
    soundObject_ = nullptr;
    source_ = nullptr;
}

void AudioCraftingEffect::SetActive(bool active) {
    // Without a player the distance stays at the largest float, which counts as out of hearing.
    float distance = std::numeric_limits<float>::max();
    if (const PlayerMovementController* player = PlayerMovementController::Instance())
        distance = (GetTransform().Position() - player->GetTransform().Position()).SqrMagnitude();
    if (distance > hearing || !active) {
        RemoveSound();
        return;
    }
    // A sound that is still playing is left alone, so repeated calls do not restart the loop.
    if (const platform::AudioSource* playing = source_.Get(); playing && playing->IsPlaying()) return;
    if (clipPath.empty()) return;
    if (!clip_) clip_ = platform::Resources::Load<platform::AudioClip>(clipPath);
    platform::AudioClip* loaded = clip_.Get();
    if (!loaded) return;

    // An earlier sound object may remain with its source stopped; it is removed so that two never
    // pile up.
    RemoveSound();
    platform::GameObject& sound = platform::GameObject::Create(kSoundObjectName);
    sound.GetTransform().SetParent(&GetTransform(), false);
    sound.GetTransform().SetLocalPosition({0, 0, 0});
    platform::AudioSource& source = sound.AddComponent<platform::AudioSource>();
    try {
        if (const platform::AudioSource* shape = audio::AudioSettingsBehaviour::Instance().templateSource) {
            source.spatialBlend = shape->spatialBlend;
            source.mixerGroup = shape->mixerGroup;
            source.outputAudioMixerGroup = shape->outputAudioMixerGroup;
            source.rolloffMode = shape->rolloffMode;
        }
    } catch (const std::exception& error) {
        // Without the template the sound plays on the default routing.
        platform::Log::Exception(error, this);
    }
    // A hearing of 400 gives a reach of 80 units.
    source.maxDistance = hearing / 5;
    source.loop = true;
    source.clip = loaded;
    source.volume = volume;
    source.Play();
    soundObject_ = &sound;
    source_ = &source;
}

void AudioCraftingEffect::OnDestroy() { RemoveSound(); }

} // namespace game
