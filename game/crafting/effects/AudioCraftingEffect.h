#pragma once
// The looped sound of a working station, heard near the player only. The
// squared distance to the player is compared with the hearing value itself
// (400 hears within 20 units); the sound object lives only while the station
// crafts and the player is within hearing. Its source takes the routing of the
// game's template source and reaches hearing / 5 units.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AudioCraftingEffect : public platform::Behaviour {
    HF_TYPE_BODY(AudioCraftingEffect)
public:
    static constexpr const char* kSoundObjectName = "AudioCraftingEffect";

    float hearing = 400;
    float volume = 1;
    // A clip in the packaged resources.
    std::string clipPath;

    void SetActive(bool active);

    // The sound object while it plays; null otherwise.
    platform::GameObject* SoundObject() const { return soundObject_.Get(); }
    platform::AudioSource* Source() const { return source_.Get(); }

    void OnDestroy() override;

private:
    void RemoveSound();

    platform::WeakRef<platform::AudioClip> clip_;
    platform::WeakRef<platform::GameObject> soundObject_;
    platform::WeakRef<platform::AudioSource> source_;
};
HF_TYPE(AudioCraftingEffect, "Survival.Crafting.AudioCraftingEffect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AudioCraftingEffect, hearing, volume, clipPath)

} // namespace game
