#pragma once
// On a wall's destroying object: the end of its wreck animation
// ("ShowDestroyedModel") switches the object off, leaving the wreck model.
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DisableAnothersWallObject : public platform::Behaviour {
    HF_TYPE_BODY(DisableAnothersWallObject)
public:
    void ShowDestroyedModel();
};
HF_TYPE(DisableAnothersWallObject, "Survival.Raiders.DisableAnothersWallObject", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
