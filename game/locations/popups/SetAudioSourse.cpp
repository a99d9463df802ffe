/*
 * Shifts the object by the offset of a FollowTarget, then hands its audio sources to the music
 * group, all once at Start. Without a follower the object stays put and the routing still runs.
 */
#include "game/locations/popups/SetAudioSourse.h"

#include <exception>

#include "game/locations/scene/FollowTarget.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

void SetAudioSourse::Start() {
    if (const FollowTarget* follower = platform::FindObjectOfType<FollowTarget>()) {
        platform::Transform& own = GetTransform();
        // Added to the current position, so a second run would shift it again.
        own.SetPosition(own.Position() + follower->offset);
    }
    // A failure is logged and ends the routing, but does not leave Start.
    try {
        const audio::AudioSettingsBehaviour& audio = audio::AudioSettingsBehaviour::Instance();
        // GetComponentsInChildren includes this object's own source.
        for (platform::AudioSource* source : GetComponentsInChildren<platform::AudioSource>(true))
            audio.RouteToMusicGroup(source);
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

} // namespace game
