#pragma once
// An ambient sound of a location: at the start it moves itself by the
// camera follower's offset (so it sits where the listener is) and plays its
// own and its children's sources through the music group.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SetAudioSourse : public platform::Behaviour {
    HF_TYPE_BODY(SetAudioSourse)
protected:
    void Start() override;
};
HF_TYPE(SetAudioSourse, "Survival.Locations.SetAudioSourse", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
