/*
 * Copies a crafting clip and its settings onto the job's audio source and plays it, or stops that
 * source.
 */
#include "game/crafting/CraftInfo.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"

namespace game {

void CraftInfo::PlayClip(const CraftingSounds::Clip& clip) const {
    // Tested before the source, so an empty clip logs no warning and leaves the source's current
    // clip alone.
    if (!clip.clip) return;
    if (!SoundSource) {
        platform::Log::Warning("Can't play crafting audio clip because there is no audio source attached to the trigger.");
        return;
    }
    // The source only reads the clip.
    SoundSource->clip = const_cast<platform::AudioClip*>(clip.clip);
    SoundSource->volume = clip.volume;
    SoundSource->pitch = clip.pitch;
    SoundSource->loop = clip.loop;
    SoundSource->Play();
}

void CraftInfo::StopSound() const {
    if (SoundSource) SoundSource->Stop();
}

} // namespace game
